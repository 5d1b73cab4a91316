#pragma once

#include <optional>
#include <vector>

#include "engine/motion/tween.h"

namespace engine {

/// What a `Tween` handle points to: a motion, or a timeline of other tweens.
struct TweenState {
    struct Callback {
        void operator()() const;

        Owner owner;
        std::function<void()> call;
    };

    struct Part {
        float start;
        std::shared_ptr<TweenState> tween;
    };

    /// A new one, in the list that the tween phase plays.
    static std::shared_ptr<TweenState> Start(Owner target, float seconds);

    bool IsActive() const { return !killed && !target.WasDestroyed(); }
    /// Over all loops.
    double Length() const { return loops < 0 ? kInfinity : double{duration} * loops; }
    /// Moves on by the frame's time. An exception from the motion kills the tween.
    void Tick();
    void MoveTo(double seconds, bool notify);
    /// Back before its start, so that callbacks run again.
    void Rewind();
    void Finish();
    void Kill();

    Owner target;
    bool answersToTarget = true;  ///< Whether `KillTweens` and its kin see it.
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    int loops = 1;
    LoopMode loopMode = LoopMode::Restart;
    bool unscaled = false;
    bool speedBased = false;
    bool reusable = false;

    std::function<Tween::Motion()> begin;
    Tween::Apply apply;
    std::vector<Part> parts;  ///< By their start.
    float lastAppended = 0;   ///< When the part that `Join` goes with starts.
    Callback onStart;
    Callback onUpdate;
    Callback onComplete;

    float waited = 0;
    double position = 0;
    bool started = false;
    bool playing = true;
    bool backwards = false;
    bool complete = false;
    bool killed = false;
    bool nested = false;  ///< A sequence plays it.

private:
    void Advance(float seconds);
    void Begin(bool notify);
    int LoopAt(double seconds) const;
    void Show(int loop, float fraction, bool notify);
    void ShowParts(float seconds, bool notify);
};

/// Every tween that is not over, oldest first.
class Tweens final : public Tracked {
public:
    Tweens();

    std::vector<std::shared_ptr<TweenState>> list;

private:
    void Tick();
};

}  // namespace engine
