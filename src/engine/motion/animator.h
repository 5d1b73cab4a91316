#pragma once

#include <memory>
#include <vector>

#include "engine/motion/animator_controller.h"
#include "engine/scene/object.h"

namespace engine {

/// Plays a controller's state machines on the parts below its object. It keeps its states and parameters while it is
/// inactive, and its parameters when the controller is swapped. A parameter needs no declaring.
class Animator final : public Component {
public:
    static constexpr int kAnyLayer = -1;

    static void Describe(Type<Animator>& type);

    /// Another controller begins in its first states; the events that the old one had yet to reach are lost.
    void SetController(Ref<AnimatorController> value);

    /// Begins its controller anew.
    void Rewind();

    void SetSpeed(float value) { speed = value; }
    /// While it is false the states run and the events fire, but no part is moved: for what nobody sees.
    void SetPosing(bool value) { posing = value; }

    float GetFloat(AnimatorKey key) const;
    int GetInteger(AnimatorKey key) const { return RoundToInt(GetFloat(key)); }
    bool GetBool(AnimatorKey key) const { return GetFloat(key) != 0; }
    void SetFloat(AnimatorKey key, float value);
    /// Moves the parameter towards `value`, most of the way in `dampSeconds`.
    void SetFloat(AnimatorKey key, float value, float dampSeconds, float deltaSeconds);
    void SetInteger(AnimatorKey key, int value) { SetFloat(key, static_cast<float>(value)); }
    void SetBool(AnimatorKey key, bool value) { SetFloat(key, value); }
    /// It stays set until a transition uses it.
    void SetTrigger(AnimatorKey key);
    void ResetTrigger(AnimatorKey key) { SetFloat(key, 0); }

    /// `kAnyLayer` when there is none of that name.
    int GetLayerIndex(std::string_view name) const;
    /// `time` is from 0 to 1. A state that the layer does not have is logged.
    void Play(AnimatorKey state, int layer = kAnyLayer, float time = 0) { CrossFade(state, 0, layer, time); }
    void CrossFade(AnimatorKey state, float seconds, int layer = kAnyLayer, float time = 0);
    bool IsInTransition(int layer) const;
    /// Whether the layer is in that state, or fading into it.
    bool IsInState(AnimatorKey state, int layer = 0) const;

private:
    friend class Animators;

    struct Parameter {
        AnimatorKey key;
        float value = 0;
        bool isTrigger = false;
    };

    struct Playback {
        const AnimatorState* state;
        float time = 0;  ///< From 0 to 1.
        float weight = 1;
    };

    struct LayerRun {
        Playback current;
        std::vector<Playback> fading;
        float fadeRate = 0;     ///< Of the current state's weight, a second.
        float eventsFrom = -1;  ///< Events up to this time have fired.
        int entries = 0;        ///< Tells a caller that game code has changed the state under it.
    };

    /// The two motions that a state's blend parameter lies between.
    struct Blend {
        const AnimatorMotion* low;
        const AnimatorMotion* high;
        float t;

        /// The clip that sets the pace and fires the events; null for a state without any.
        const AnimationClip* Leader() const;
    };

    struct BoundPart {
        Ref<Transform> transform;
        PoseOffset rest;
        PoseOffset offset;
    };

    void OnEnable() override;
    void AfterLoad() override;

    Parameter& Find(AnimatorKey key);
    /// Sets up the layers and finds the parts, if the controller is new.
    void Bind();
    void Tick();
    void Advance(int layer, float seconds);
    /// False when game code has taken the layer elsewhere.
    bool FireEvents(int layer, const AnimationClip& clip);
    void Fade(LayerRun& run, float seconds) const;
    /// Takes the first of the transitions that is due and whose conditions hold; false when there is none.
    bool TakeFirst(int layer, const std::vector<AnimatorTransition>& transitions, float timeBefore, bool loops);
    void Enter(int layer, const AnimatorState& state, float fadeSeconds, float time);
    void Notify(const AnimatorState& state, void (StateBehaviour::*notice)(Animator&));
    Blend BlendOf(const AnimatorState& state) const;
    /// Of the state's time, a second.
    float RateOf(const AnimatorState& state, const AnimationClip* clip) const;
    void Accumulate(const Playback& playback);
    void WritePose();

    Ref<AnimatorController> controller;
    Ref<Object> receiver;  ///< Takes the events that its own object has no operation for.
    float speed = 1;
    bool unscaled = false;

    const AnimatorController* bound = nullptr;
    std::vector<Parameter> parameters;
    std::vector<LayerRun> layers;
    std::vector<BoundPart> parts;
    std::vector<std::pair<const StateBehaviour*, std::unique_ptr<StateBehaviour>>> behaviours;
    int entries = 0;
    bool posing = true;
    bool listed = false;
};

}  // namespace engine
