#pragma once

#include <string>
#include <vector>

#include "engine/core/data.h"
#include "engine/math/rotation.h"
#include "engine/scene/entity.h"

namespace engine {

class Object;

/// How far a part is from its pose at rest.
struct PoseOffset {
    /// Puts `weight` of another offset on top of this one.
    void Add(const PoseOffset& other, float weight);

    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
};

/// The keyframes of one or more parts that move alike. A key is [time, x, y, z], with the time from 0 to 1.
struct AnimationTrack {
    static void Describe(Type<AnimationTrack>& type);

    PoseOffset Sample(float time) const;

    std::vector<std::string> parts;  ///< Descendants of the animator, by name.
    std::vector<Vec4> position;
    std::vector<Vec4> rotation;  ///< Euler angles.
    std::vector<Vec4> scale;
    float phase = 0;  ///< How far ahead of the clip it runs; for loops.

    std::vector<PoseOffset> samples;  ///< Evenly spaced, so that playing searches no keys.
};

/// `[time, "Operation"]` or `[time, "Operation", argument]`, with the time from 0 to 1.
struct AnimationEvent {
    float time = 0;
    std::string operation;
    Argument argument;
};

template <>
struct Codec<AnimationEvent> {
    static void Read(const Data& data, AnimationEvent& event, Object* holder);
};

/// One movement of an animator's parts, with the events along it.
class AnimationClip final : public Asset {
public:
    static void Describe(Type<AnimationClip>& type);
    void AfterLoad() override;

    float seconds = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  ///< By rising time.
};

}  // namespace engine
