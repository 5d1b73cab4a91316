/*
 * Builds ready-made tweens for transforms. Each function hands over a start step that runs when
 * the delay ends; it reads the current pose then and returns the function that applies a progress,
 * often with a distance for speed-based tweens. Plain values go through TweenValue, while
 * rotations, jumps, paths and shakes build their own motion. Pose hides the choice between world
 * and local space from them.
 */
#include "engine/motion/transform_tweens.h"

#include "engine/core/random.h"

namespace engine {

namespace {

/// One transform's pose in one space.
struct Pose {
    Vec3 Position() const { return space == Space::World ? transform->Position() : transform->LocalPosition(); }
    Quat Rotation() const { return space == Space::World ? transform->Rotation() : transform->LocalRotation(); }
    void SetPosition(Vec3 value) const {
        if (space == Space::World) {
            transform->SetPosition(value);
        } else {
            transform->SetLocalPosition(value);
        }
    }
    void SetRotation(Quat value) const {
        if (space == Space::World) {
            transform->SetRotation(value);
        } else {
            transform->SetLocalRotation(value);
        }
    }

    Ref<Transform> transform;
    Space space;
};

template <class V>
V WithAxis(V vector, Axis axis, float value) {
    vector[static_cast<int>(axis)] = value;
    return vector;
}

/// The turning points of a shake, from rest to rest.
std::vector<Vec3> Swings(const Shake& shake, float seconds) {
    // At least 2, so that there is one swing between the two rests. With a vibrato of 10 and 0.5
    // seconds the count is 5: four swings, six points, five legs.
    const int count = std::max(2, static_cast<int>(shake.vibrato * seconds));
    std::vector<Vec3> swings{Vec3()};
    Vec3 direction = Normalized(Random::InsideUnitSphere());
    for (int i = 0; i < count - 1; ++i) {
        // With fadeOut and a count of 5, the four swings are scaled by 1, 0.8, 0.6 and 0.4, and
        // the closing rest completes the fall.
        swings.push_back(direction * shake.strength * (shake.fadeOut ? 1 - static_cast<float>(i) / count : 1));
        const float miss = Random::Range(-shake.randomness, shake.randomness);
        // Turns back the way it came, off by the random angle. With a randomness of 0 the swings
        // alternate along one line.
        direction = AngleAxis(miss, Random::InsideUnitSphere()) * -direction;
    }
    swings.emplace_back();
    return swings;
}

// Needs at least two points. Each leg is eased by itself, so the motion slows down at every
// turning point.
Vec3 Along(const std::vector<Vec3>& points, float t) {
    const float place = Clamp01(t) * (points.size() - 1);
    // The cap keeps `index + 1` in range at the end. With six points, t = 1 gives place 5 but
    // index 4, and so the last point in full; t = 0.5 lies halfway between points 2 and 3.
    const std::size_t index = std::min<std::size_t>(place, points.size() - 2);
    return Mix(points[index], points[index + 1], Evaluate(Ease::InOutSine, place - index));
}

}  // namespace

Tween TweenPosition(Ref<Transform> transform, Vec3 to, float seconds, Space space) {
    const Pose pose{transform, space};
    const auto get = [pose] { return pose.Position(); };
    const auto set = [pose](Vec3 value) { pose.SetPosition(value); };
    return TweenValue(transform, get, set, to, seconds);
}

Tween TweenPosition(Ref<Transform> transform, Axis axis, float to, float seconds, Space space) {
    const Pose pose{transform, space};
    const auto get = [pose, axis] { return pose.Position()[static_cast<int>(axis)]; };
    // Reads the position afresh on each call, so that tweens of different axes can run on one
    // transform together.
    const auto set = [pose, axis](float value) { pose.SetPosition(WithAxis(pose.Position(), axis, value)); };
    return TweenValue(transform, get, set, to, seconds);
}

Tween TweenRotation(Ref<Transform> transform, Quat to, float seconds, Space space) {
    return Tween(transform, seconds, [pose = Pose{transform, space}, to] {
        const Quat from = pose.Rotation();
        // A quaternion and its negative are the same rotation. A negative dot product means that
        // `to` lies the long way round, so its sign is flipped first. The turn is taken so that
        // turn * from gives `to`, which is why it is applied from the left below.
        const Quat turn = (glm::dot(from, to) < 0 ? -to : to) * Inverse(from);
        const Vec3 axis(turn.x, turn.y, turn.z);
        // Also the distance, which makes a speed count in degrees a second. At t = 1.1 a turn of
        // 90 degrees stands at 99.
        const float degrees = Angle(from, to);
        // About an axis, so that an ease can overshoot.
        return Tween::Motion{[=](float t) { pose.SetRotation(t == 1 ? to : AngleAxis(degrees * t, axis) * from); },
                             degrees};
    });
}

Tween TweenEulerAngles(Ref<Transform> transform, Vec3 to, float seconds, Space space, Turn turn) {
    return Tween(transform, seconds, [pose = Pose{transform, space}, to, turn] {
        const Vec3 from = EulerAngles(pose.Rotation());
        Vec3 change = to - from;
        // From 350 to 10 the plain difference is -340, while the shortest way is 20. Turn::Full
        // skips the loop and keeps the plain difference.
        for (int axis = 0; axis < 3 && turn == Turn::Shortest; ++axis) change[axis] = DeltaAngle(from[axis], to[axis]);
        return Tween::Motion{[=](float t) { pose.SetRotation(Euler(from + change * t)); }, Length(change)};
    });
}

Tween TweenScale(Ref<Transform> transform, Vec3 to, float seconds) {
    const auto get = [transform] { return transform->LocalScale(); };
    const auto set = [transform](Vec3 value) { transform->SetLocalScale(value); };
    return TweenValue(transform, get, set, to, seconds);
}

Tween TweenScale(Ref<Transform> transform, float to, float seconds) {
    return TweenScale(transform, Vec3(to), seconds);
}

Tween TweenAnchoredPosition(Ref<RectTransform> rect, Vec2 to, float seconds) {
    const auto get = [rect] { return rect->AnchoredPosition(); };
    const auto set = [rect](Vec2 value) { rect->SetAnchoredPosition(value); };
    return TweenValue(rect, get, set, to, seconds);
}

Tween TweenAnchoredPosition(Ref<RectTransform> rect, Axis axis, float to, float seconds) {
    // Widened to Vec3 so that an axis index of 2 reads the added 0 instead of running past a Vec2.
    const auto get = [rect, axis] { return Vec3(rect->AnchoredPosition(), 0)[static_cast<int>(axis)]; };
    const auto set = [rect, axis](float value) {
        rect->SetAnchoredPosition(WithAxis(Vec3(rect->AnchoredPosition(), 0), axis, value));
    };
    return TweenValue(rect, get, set, to, seconds);
}

Tween TweenJump(Ref<Transform> transform, Vec3 to, float power, float seconds, Space space) {
    return Tween(transform, seconds, [pose = Pose{transform, space}, to, power] {
        const Vec3 from = pose.Position();
        const auto apply = [=](float t) { pose.SetPosition(Mix(from, to, t) + kUp * (power * Arch(t))); };
        // The distance is the straight way, so the height of the arc does not count towards a
        // speed.
        return Tween::Motion{apply, Distance(from, to)};
    });
}

Tween TweenPath(Ref<Transform> transform, std::vector<Vec3> waypoints, float seconds, PathOptions options) {
    return Tween(transform, seconds, [pose = Pose{transform, options.space}, waypoints, options]() mutable {
        // The path has to start where the transform stands when the delay ends. A first waypoint
        // already there is not doubled, as that would add a leg without length.
        if (waypoints.empty() || Distance(waypoints.front(), pose.Position()) > 1e-4f) {
            waypoints.insert(waypoints.begin(), pose.Position());
        }
        const Spline path(std::move(waypoints), options.resolution);
        const auto apply = [pose, path, options](float t) {
            pose.SetPosition(path.At(t));
            if (!options.lookAhead) return;
            // The minimum keeps the two sampled points apart even for a look-ahead of 0.
            const float gap = std::max(*options.lookAhead, 0.001f);
            const float ahead = std::min(t + gap, 1.0f);
            // Near the end the pair of samples stops moving instead of shrinking: with a gap of
            // 0.1, t = 0.95 looks from 0.9 to 1. Without a heading the rotation stays as it is.
            const Vec3 heading = Normalized(path.At(ahead) - path.At(ahead - gap));
            if (heading != Vec3()) pose.SetRotation(LookRotation(heading));
        };
        return Tween::Motion{apply, path.Length()};
    });
}

Tween ShakePosition(Ref<Transform> transform, float seconds, Shake shake) {
    const auto begin = [=] {
        // The rest position and the random swings are taken once, at the start. Every call offsets
        // from that rest, so nothing adds up from frame to frame.
        return Tween::Motion{[transform, rest = transform->LocalPosition(), swings = Swings(shake, seconds)](float t) {
            transform->SetLocalPosition(rest + Along(swings, t));
        }};
    };
    // The default out-quad ease would crowd the swings into the first part of the time.
    return Tween(transform, seconds, begin).Ease(Ease::Linear);
}

Tween ShakeRotation(Ref<Transform> transform, float seconds, Shake shake) {
    const auto begin = [=] {
        return Tween::Motion{[transform, rest = transform->LocalRotation(), swings = Swings(shake, seconds)](float t) {
            // Multiplied from the right, so the shake turns about the axes of the resting
            // rotation.
            transform->SetLocalRotation(rest * Euler(Along(swings, t)));
        }};
    };
    return Tween(transform, seconds, begin).Ease(Ease::Linear);
}

}  // namespace engine
