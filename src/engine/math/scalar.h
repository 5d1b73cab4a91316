#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Square(float value) {
    return value * value;
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Goes on past either end when `t` is outside [0, 1].
template <class T>
constexpr T Mix(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Stops at either end.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return Mix(from, to, Clamp01(t));
}

/// The height of a leap: 0 at either end of [0, 1], and 1 halfway.
constexpr float Arch(float t) {
    return 4 * t * (1 - t);
}

constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

constexpr float MoveTowards(float from, float to, float maxStep) {
    return from + std::clamp(to - from, -maxStep, std::max(maxStep, -maxStep));
}

/// The share of the remaining way to cover in `seconds`, for smoothing that is the same at any frame rate.
inline float Smoothing(float sharpness, float seconds) {
    return 1 - std::exp(-sharpness * seconds);
}

/// Wraps into [0, length).
inline float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

/// The shortest turn from one angle to another, in [-180, 180) degrees.
inline float DeltaAngle(float from, float to) {
    return Repeat(to - from + 180, 360) - 180;
}

/// Halves go to the even neighbour; values beyond an int stop at its limits.
inline int RoundToInt(float value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

}  // namespace engine
