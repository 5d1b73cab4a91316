#pragma once

#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/math/curve.h"
#include "engine/math/ease.h"
#include "engine/scene/routine.h"

namespace engine {

struct TweenState;

enum class LoopMode { Restart, Yoyo };

/// A change over time. It plays from the tween phase on, eases out-quad on scaled time unless told, takes its start
/// value when its delay ends, goes on while its target is inactive, and dies with it without completing.
/// This is a handle: copies share one tween, and anything may be asked of one that is over or was never set.
class Tween {
public:
    /// Sets the value for an eased progress, which runs from 0 to 1 and may overshoot.
    using Apply = std::function<void(float)>;
    struct Motion {
        Apply apply;
        float distance = 1;  ///< What a speed-based tween divides by its speed.
    };

    Tween() = default;
    /// `begin` runs once, when the delay ends. Prefer `TweenValue` and the ready-made tweens.
    Tween(Owner target, float seconds, std::function<Motion()> begin);

    Tween Ease(engine::Ease ease) const;
    Tween Ease(Curve curve) const;
    Tween Delay(float seconds) const;
    Tween Unscaled(bool unscaled = true) const;
    /// Takes the duration as a speed, in units or degrees a second.
    Tween SpeedBased() const;
    /// A negative count loops for ever.
    Tween Loops(int count, LoopMode mode = LoopMode::Restart) const;
    /// Keeps it after completing, so that it can be played again.
    Tween Reusable() const;

    // A callback is dropped when its owner has ended; the tween itself goes on.
    Tween OnStart(Owner owner, std::function<void()> callback) const;
    Tween OnUpdate(Owner owner, std::function<void()> callback) const;
    /// Also runs when playing backwards arrives at the start.
    Tween OnComplete(Owner owner, std::function<void()> callback) const;

    /// Not killed, and not over unless it is reusable.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    /// From 0 to 1 over all loops, before easing.
    float Progress() const;
    /// Of one loop, without the delay.
    float Duration() const;

    void Pause() const;
    /// Goes on in the direction it had.
    void Play() const;
    void PlayForward() const;
    void PlayBackwards() const;
    /// Plays again from the start value it first took, delay included.
    void Restart() const;
    /// Shows the moment `seconds` after the delay, and pauses there. No callback runs.
    void GoTo(float seconds) const;
    /// Jumps to the end it is heading for, and runs `OnComplete`.
    void Complete() const;
    /// Stops where it stands.
    void Kill() const;

    /// Waits until it has completed or died.
    Wait operator co_await() const;

protected:
    friend class Sequence;
    friend Tween DelayedCall(Owner owner, float seconds, std::function<void()> callback);

    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

    template <class T>
    Tween With(T TweenState::*setting, std::type_identity_t<T> value) const;

    std::shared_ptr<TweenState> state;
};

/// Tweens laid out on one timeline, which takes them over. It is linear unless told, and an empty one completes on
/// its next tick. Add its parts first and its settings last.
class Sequence : public Tween {
public:
    explicit Sequence(Owner target);

    /// After everything so far.
    Sequence& Append(const Tween& tween);
    /// Together with the part appended last.
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
};

/// Stops the tweens of `target` where they stand. A sequence with a part on `target` only loses that part.
void KillTweens(Owner target);
void CompleteTweens(Owner target);
bool IsTweening(Owner target);

/// Calls back after `seconds`, also while `owner` is inactive. With no owner (`nullptr`) it outlives its caller.
/// `KillTweens` does not touch it.
Tween DelayedCall(Owner owner, float seconds, std::function<void()> callback);

/// Tweens a float, vector or colour from what `get` returns when the delay ends.
template <class T, class Get, class Set>
Tween TweenValue(Owner target, Get get, Set set, T to, float seconds) {
    return Tween(target, seconds, [get, set, to] {
        const T from = get();
        Tween::Motion motion{[set, from, to](float t) { set(t == 1 ? to : Mix(from, to, t)); }};
        if constexpr (std::is_arithmetic_v<T>) {
            motion.distance = std::abs(to - from);
        } else if constexpr (requires { to.x; }) {
            motion.distance = Distance(from, to);
        }
        return motion;
    });
}

/// The same from a value that is known now.
template <class T, class Set>
Tween TweenFromTo(Owner target, T from, T to, float seconds, Set set) {
    return TweenValue(
        target, [from] { return from; }, std::move(set), to, seconds);
}

}  // namespace engine
