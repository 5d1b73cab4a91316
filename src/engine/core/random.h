#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace engine {

/// A permuted congruential generator: the same numbers from the same seed on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1);

    std::uint32_t Next();
    /// From `min` up to but without `max`; `min` when there is nothing between them.
    int Range(int min, int max);
    /// Both ends included.
    float Range(float min, float max) { return Mix(min, max, Value()); }
    /// In [0, 1].
    float Value();
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t state;
};

/// The application's one generator.
namespace Random {

void Seed(std::uint64_t seed);
RandomGenerator& Generator();

inline int Range(int min, int max) {
    return Generator().Range(min, max);
}
inline float Range(float min, float max) {
    return Generator().Range(min, max);
}
inline float Value() {
    return Generator().Value();
}
inline Vec2 InsideUnitCircle() {
    return Generator().InsideUnitCircle();
}
inline Vec3 InsideUnitSphere() {
    return Generator().InsideUnitSphere();
}

}  // namespace Random
}  // namespace engine
