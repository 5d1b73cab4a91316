#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/motion/animation_clip.h"

namespace engine {

class Animator;

/// The hash of a parameter's or a state's name. A name converts to it; `constexpr AnimatorKey kRun("Run")` costs
/// nothing at run time.
struct AnimatorKey {
    constexpr AnimatorKey() = default;
    constexpr AnimatorKey(const char* name) : AnimatorKey(std::string_view(name)) {}
    AnimatorKey(const std::string& name) : AnimatorKey(std::string_view(name)) {}
    constexpr AnimatorKey(std::string_view name) : hash(0xcbf29ce484222325) {
        for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    }

    bool IsSet() const { return hash != 0; }
    bool operator==(const AnimatorKey&) const = default;

    std::uint64_t hash = 0;
};

template <>
struct Codec<AnimatorKey> {
    static void Read(const Data& data, AnimatorKey& key, Object*) { key = data.Text(); }
};

/// Code that hangs on a state. Each animator works on a copy of its own.
class StateBehaviour : public Asset {
public:
    virtual void OnStateEnter(Animator&) {}
    /// For whatever reason the state is left, but for a change of controller.
    virtual void OnStateExit(Animator&) {}
};

/// "Jump" (a bool that is true, or a trigger that is set), "!Jump", "Speed > 0.1", "Speed < 2" or "Style == 1".
struct AnimatorCondition {
    enum class Test { Equal, Unequal, Greater, Less };

    bool HoldsFor(float value) const;

    AnimatorKey parameter;
    Test test = Test::Unequal;
    float threshold = 0;
};

template <>
struct Codec<AnimatorCondition> {
    static void Read(const Data& data, AnimatorCondition& condition, Object*);
};

/// A way to another state, taken when all its conditions hold.
struct AnimatorTransition {
    static void Describe(Type<AnimatorTransition>& type);

    std::string to;
    std::vector<AnimatorCondition> when;
    std::optional<float> exit;  ///< Not before this much of the clip has played; in a loop, only at that moment.
    float fade = 0.1f;          ///< Seconds.

    int target = 0;
};

/// One clip of a state, and the value of the state's `blend` parameter at which it plays alone.
struct AnimatorMotion {
    static void Describe(Type<AnimatorMotion>& type);

    std::string clipName;  ///< None is the pose at rest.
    float at = 0;

    const AnimationClip* clip = nullptr;
    std::vector<int> slots;  ///< For each part of each track in turn, its index in the controller's `parts`.
};

/// One clip, or a blend of several, with the ways out of it.
struct AnimatorState {
    static void Describe(Type<AnimatorState>& type);

    std::string name;
    std::string clipName;  ///< Short for one motion.
    AnimatorKey blend;
    std::vector<AnimatorMotion> motions;  ///< By rising `at`.
    float speed = 1;
    AnimatorKey speedParameter;
    std::vector<AnimatorTransition> transitions;
    std::vector<Ref<StateBehaviour>> behaviours;
};

/// A state machine. The offsets of all layers add up.
struct AnimatorLayer {
    static void Describe(Type<AnimatorLayer>& type);

    /// -1 when there is none.
    int Find(AnimatorKey state) const;

    std::string name;
    std::vector<AnimatorState> states;  ///< It begins in the first.
    std::vector<AnimatorTransition> fromAnyState;
};

/// What an `Animator` plays. docs/animation.md shows how to write one.
class AnimatorController final : public Asset {
public:
    /// Something that at least one clip moves. What no clip does to it is left to others.
    struct Part {
        std::string name;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    static void Describe(Type<AnimatorController>& type);
    void AfterLoad() override;

    std::map<std::string, float> defaults;  ///< Parameters that do not begin at 0.
    std::map<std::string, Ref<AnimationClip>> clips;
    std::map<std::string, Ref<AnimationClip>> replacedClips;  ///< For a controller that stands on another.
    std::vector<AnimatorLayer> layers;

    std::vector<Part> parts;

private:
    void Link(AnimatorMotion& motion);
};

}  // namespace engine
