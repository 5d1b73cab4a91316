/*
 * Draws all its numbers from one 64-bit state that `Next` advances; ranges, fractions and points
 * are built on it.
 */
#include "engine/core/random.h"

#include <bit>

#include "engine/core/statics.h"

namespace engine {

namespace {

template <class V>
V InsideUnitBall(RandomGenerator& random) {
    V point;
    // Draws from the enclosing square or cube until a point falls within the ball, which keeps the
    // spread even but uses a varying count of numbers.
    do {
        for (int axis = 0; axis < V::length(); ++axis) point[axis] = random.Range(-1.0f, 1.0f);
    } while (SqrLength(point) > 1);
    return point;
}

}  // namespace

RandomGenerator::RandomGenerator(std::uint64_t seed) : state(seed * 0x9e3779b97f4a7c15) {
    Next();
}

std::uint32_t RandomGenerator::Next() {
    state = state * 6364136223846793005 + 1442695040888963407;
    return std::rotr(static_cast<std::uint32_t>((state >> 18 ^ state) >> 27), static_cast<int>(state >> 59));
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales 32 random bits to the span: for 1 to 7 the span is 6, and a draw of 0x80000000 gives
    // 1 + 3 = 4.
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

float RandomGenerator::Value() {
    // Keeps 24 bits, which a float holds exactly, so the largest draw gives exactly 1.
    return static_cast<float>(Next() >> 8) / 0xffffff;
}

Vec2 RandomGenerator::InsideUnitCircle() {
    return InsideUnitBall<Vec2>(*this);
}

Vec3 RandomGenerator::InsideUnitSphere() {
    return InsideUnitBall<Vec3>(*this);
}

void Random::Seed(std::uint64_t seed) {
    Generator() = RandomGenerator(seed);
}

RandomGenerator& Random::Generator() {
    return Static<RandomGenerator>();
}

}  // namespace engine
