#pragma once

#include <optional>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/scene/rect_transform.h"

namespace engine {

// The target of each of these tweens is the transform, so `KillTweens(transform)` stops them all.

enum class Space { World, Local };
/// `Full` goes through the whole numeric difference of the angles, even past 360 degrees.
enum class Turn { Shortest, Full };

Tween TweenPosition(Ref<Transform> transform, Vec3 to, float seconds, Space space = Space::World);
/// Leaves the other two axes to whoever else moves them.
Tween TweenPosition(Ref<Transform> transform, Axis axis, float to, float seconds, Space space = Space::World);
Tween TweenRotation(Ref<Transform> transform, Quat to, float seconds, Space space = Space::World);
Tween TweenEulerAngles(Ref<Transform> transform, Vec3 to, float seconds, Space space = Space::World,
                       Turn turn = Turn::Shortest);
Tween TweenScale(Ref<Transform> transform, Vec3 to, float seconds);
Tween TweenScale(Ref<Transform> transform, float to, float seconds);

Tween TweenAnchoredPosition(Ref<RectTransform> rect, Vec2 to, float seconds);
Tween TweenAnchoredPosition(Ref<RectTransform> rect, Axis axis, float to, float seconds);

/// One arc that peaks `power` above the straight way.
Tween TweenJump(Ref<Transform> transform, Vec3 to, float power, float seconds, Space space = Space::World);

struct PathOptions {
    Space space = Space::World;
    int resolution = 10;
    std::optional<float> lookAhead;  ///< Faces the point this fraction of the path further on.
};

/// A Catmull-Rom curve from where the transform is through the waypoints.
Tween TweenPath(Ref<Transform> transform, std::vector<Vec3> waypoints, float seconds, PathOptions options = {});

struct Shake {
    Vec3 strength{1};       ///< Units or degrees, for each axis.
    int vibrato = 10;       ///< Swings a second.
    float randomness = 90;  ///< Degrees by which a swing may miss the opposite of the last.
    bool fadeOut = true;
};

// Both shake the local value, end where they began, and are linear unless told.
Tween ShakePosition(Ref<Transform> transform, float seconds, Shake shake);
Tween ShakeRotation(Ref<Transform> transform, float seconds, Shake shake);

}  // namespace engine
