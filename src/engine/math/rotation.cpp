/*
 * Converts between Euler angles, axes, directions and quaternions, and composes matrices. Angles
 * pass in and out as degrees, while the trigonometry runs in radians. Directions are normalised on
 * entry, and zero, parallel or opposite ones take a branch of their own, because their cross
 * product yields no axis.
 */
#include "engine/math/rotation.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

namespace {

// Near the poles `kUp` is almost parallel to `unit`, so another axis steps in; straight up and
// straight down both give +x.
Vec3 AnyPerpendicular(Vec3 unit) {
    return Normalized(Cross(std::abs(unit.y) < 0.99f ? kUp : kForward * -unit.y, unit));
}

/// Rounding must not make a level object read as 359.99998 degrees.
float Wrapped(float radians) {
    const float degrees = Degrees(radians);
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

}  // namespace

Quat Euler(Vec3 degrees) {
    const Vec3 half = degrees * Radians(0.5f);
    const Quat x{std::cos(half.x), std::sin(half.x), 0, 0};
    const Quat y{std::cos(half.y), 0, std::sin(half.y), 0};
    const Quat z{std::cos(half.z), 0, 0, std::sin(half.z)};
    return y * x * z;
}

// Pitch stays within 90 degrees of level before wrapping, so `Euler` of (100, 0, 0) reads back as
// (80, 180, 180), the same rotation.
Vec3 EulerAngles(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    const float level = Length(Flat(forward));
    const float pitch = Wrapped(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 1e-4f) return {pitch, Wrapped(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, Wrapped(std::atan2(forward.x, forward.z)), Wrapped(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3() ? Quat{} : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3()) return {};
    Vec3 x = Normalized(Cross(up, z));
    if (x == Vec3()) x = AnyPerpendicular(z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    // 1 + cosine and the cross product's length stand in the ratio of the half angle's cosine and
    // sine, so normalising is enough. A zero input leaves (1, 0, 0, 0), no rotation.
    return glm::normalize(Quat(1 + cosine, Cross(from, to)));
}

float Angle(Quat a, Quat b) {
    // A quaternion and its negative are one rotation, hence the absolute value.
    const float cosine = std::abs(glm::dot(a, b));
    return cosine > 0.999999f ? 0 : Degrees(2 * std::acos(cosine));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // At 90 degrees apart with 30 allowed, t is 1/3.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace engine
