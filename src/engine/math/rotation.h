#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>

#include "engine/math/vector.h"

namespace engine {

using Quat = glm::quat;  ///< `Quat{}` is no rotation.

/// Degrees, applied about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
/// The inverse of `Euler`, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z onto `forward`, with +y as near `up` as it can be. A zero `forward` gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat unit) {
    return {unit.w, -unit.x, -unit.y, -unit.z};
}

/// In [0, 180] degrees; exactly 0 for rotations that are all but equal.
float Angle(Quat a, Quat b);
/// The shortest way; `t` is clamped.
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace engine
