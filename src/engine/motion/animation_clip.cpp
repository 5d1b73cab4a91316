/*
 * Prepares clips for playing. On loading, a clip orders its events and bakes each track's keyframe
 * curves into evenly spaced samples; `Sample` later finds its place by a multiplication and blends
 * two neighbours. The resulting offsets are stacked with `PoseOffset::Add`. Sampling has to come
 * after the baking, as it takes at least two samples for granted.
 */
#include "engine/motion/animation_clip.h"

#include "engine/scene/describe.h"
#include "engine/scene/signal.h"

namespace engine {

ENGINE_TYPE(AnimationClip);

namespace {

constexpr float kSamplesPerSecond = 90;
constexpr int kFewestSamples = 24;
constexpr int kMostSamples = 512;

/// Quicker than a spherical blend, and as good between rotations that are close.
Quat Blend(Quat from, Quat to, float t) {
    // Negating one quaternion when the two point apart takes the short way round; normalising
    // restores the length that a straight mix loses.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

class VectorCurve {
public:
    VectorCurve(const std::vector<Vec4>& keys, Vec3 withoutKeys) {
        if (!std::ranges::is_sorted(keys, {}, &Vec4::x)) throw std::invalid_argument("the keys' times have to rise");
        for (int axis = 0; axis < 3; ++axis) {
            // A key's first component is its time, so axis 0 reads component 1.
            for (const Vec4& key : keys) axes[axis].keys.emplace_back(key.x, key[axis + 1]);
            if (keys.empty()) axes[axis].keys.emplace_back(0, withoutKeys[axis]);
        }
    }

    Vec3 At(float time) const { return {axes[0].Evaluate(time), axes[1].Evaluate(time), axes[2].Evaluate(time)}; }

private:
    Curve axes[3];
};

void Bake(AnimationTrack& track, int steps) {
    const VectorCurve position(track.position, Vec3(0));
    const VectorCurve rotation(track.rotation, Vec3(0));
    const VectorCurve scale(track.scale, Vec3(1));
    for (int step = 0; step <= steps; ++step) {
        float time = static_cast<float>(step) / steps;
        // Without a phase the wrap is skipped, since it would turn time 1 into 0 and end the track
        // on its first pose.
        if (track.phase != 0) time = Repeat(time + track.phase, 1);
        track.samples.push_back({position.At(time), Euler(rotation.At(time)), scale.At(time)});
    }
}

}  // namespace

void PoseOffset::Add(const PoseOffset& other, float weight) {
    position += other.position * weight;
    rotation = rotation * (weight >= 1 ? other.rotation : Blend(Quat{}, other.rotation, weight));
    // A scale of 1.5 at weight 0.5 multiplies by 1.25.
    scale *= Mix(Vec3(1), other.scale, weight);
}

void AnimationTrack::Describe(Type<AnimationTrack>& type) {
    type.Required("parts", &AnimationTrack::parts)
        .Field("position", &AnimationTrack::position)
        .Field("rotation", &AnimationTrack::rotation)
        .Field("scale", &AnimationTrack::scale)
        .Field("phase", &AnimationTrack::phase);
}

PoseOffset AnimationTrack::Sample(float time) const {
    const float place = time * (samples.size() - 1);
    // Capping the index keeps `index + 1` valid at the end: with 25 samples, time 1 gives place
    // 24, index 23 and t = 1.
    const std::size_t index = std::min<std::size_t>(place, samples.size() - 2);
    const PoseOffset& from = samples[index];
    const PoseOffset& to = samples[index + 1];
    const float t = place - index;
    return {Mix(from.position, to.position, t), Blend(from.rotation, to.rotation, t), Mix(from.scale, to.scale, t)};
}

void Codec<AnimationEvent>::Read(const Data& data, AnimationEvent& event, Object*) {
    const auto items = data.Items();
    if (items.size() < 2 || items.size() > 3) data.Fail("expected [time, operation] or [time, operation, argument]");
    event = {items[0].Float(), items[1].Text(), items.size() == 3 ? ReadArgument(items[2]) : Argument()};
    if (event.time < 0 || event.time > 1) items[0].Fail("an event's time is from 0 to 1");
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("seconds", &AnimationClip::seconds)
        .Field("loop", &AnimationClip::loop)
        .Field("tracks", &AnimationClip::tracks)
        .Field("events", &AnimationClip::events);
}

void AnimationClip::AfterLoad() {
    if (seconds <= 0) throw std::invalid_argument("a clip has to take some time");
    // Stable, so that events at the same time keep their written order.
    std::ranges::stable_sort(events, {}, &AnimationEvent::time);
    // A clip of 0.1 s asks for 9 steps and gets 24, 1 s gets 90, and 10 s asks for 900 and gets
    // 512.
    const int steps = std::clamp(RoundToInt(seconds * kSamplesPerSecond), kFewestSamples, kMostSamples);
    for (AnimationTrack& track : tracks) Bake(track, steps);
}

}  // namespace engine
