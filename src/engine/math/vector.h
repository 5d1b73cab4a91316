#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>

#include "engine/math/scalar.h"

namespace engine {

using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;
using Vec3 = glm::vec3;  ///< Left-handed: x right, y up, z forward; in metres.
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

enum class Axis { X, Y, Z };

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

template <class V>
float Dot(const V& a, const V& b) {
    return glm::dot(a, b);
}
template <class V>
float SqrLength(const V& v) {
    return glm::dot(v, v);
}
template <class V>
float Length(const V& v) {
    return glm::length(v);
}
template <class V>
float SqrDistance(const V& a, const V& b) {
    return SqrLength(a - b);
}
template <class V>
float Distance(const V& a, const V& b) {
    return Length(a - b);
}
inline Vec3 Cross(Vec3 a, Vec3 b) {
    return glm::cross(a, b);
}

/// The vector laid on the ground plane.
inline Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

/// A vector too short to have a direction gives zero.
template <class V>
V Normalized(const V& v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : V(0);
}

template <class V>
V ClampLength(const V& v, float maxLength) {
    return SqrLength(v) > Square(maxLength) ? Normalized(v) * maxLength : v;
}

inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return from + ClampLength(to - from, maxStep);
}
inline Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return from + ClampLength(to - from, maxStep);
}
inline Vec3 ProjectOnPlane(Vec3 v, Vec3 unitNormal) {
    return v - unitNormal * Dot(v, unitNormal);
}

/// In [0, 180] degrees; 0 when either vector is zero.
float Angle(Vec3 a, Vec3 b);
/// Turns the direction and blends the length; `t` is clamped.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

}  // namespace engine
