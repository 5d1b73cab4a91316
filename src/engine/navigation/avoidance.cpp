/*
 * Picks the velocity that takes a disc past its neighbours. Dodge leaves the choice to Detour's
 * sampling query, but only when a neighbour is in the way, while Shove adds up a push out of those
 * that overlap already. The caller decides who counts as a neighbour. One query serves call after
 * call, so it has to be reset before new circles go in.
 */
#include "engine/navigation/avoidance.h"

#include <DetourObstacleAvoidance.h>

#include <algorithm>

#include "engine/core/random.h"

namespace engine {
namespace {

constexpr float kHorizon = 1.5f;  ///< Seconds that it looks ahead.
constexpr float kShoveSharpness = 12;

dtObstacleAvoidanceParams SamplingFor(ObstacleAvoidance quality) {
    return {
        .velBias = 0.5f,
        .weightDesVel = 2,
        .weightCurVel = 0.75f,
        .weightSide = 0.75f,
        .weightToi = 2.5f,
        .horizTime = kHorizon,
        .adaptiveDivs = 7,
        .adaptiveRings = 2,
        .adaptiveDepth = static_cast<unsigned char>(1 + static_cast<int>(quality)),
    };
}

/// Whether the two would touch within the horizon if `self` went as it likes.
bool IsInTheWay(const Disc& self, const Disc& other) {
    const Vec3 offset = Flat(other.position - self.position);
    const Vec3 approach = Flat(self.wanted - other.velocity);
    const float closing = Dot(offset, approach);
    // Past this point they are drawing nearer, so the approach is not zero and can be divided by.
    if (closing <= 0) return false;
    // The moment when they are closest: 2 m ahead and approached at 4 m a second, 8 / 16 gives 0.5
    // s.
    const float when = std::min(closing / SqrLength(approach), kHorizon);
    return SqrDistance(offset, approach * when) < Square(self.radius + other.radius);
}

}  // namespace

Avoidance::Avoidance() : query(std::make_unique<dtObstacleAvoidanceQuery>()) {
    query->init(kMostNeighbours, 1);
}

Avoidance::~Avoidance() = default;

Vec3 Avoidance::Dodge(const Disc& self, std::span<const Disc* const> neighbours, ObstacleAvoidance quality) {
    if (self.wanted == Vec3(0)) return {};
    if (std::ranges::none_of(neighbours, [&](const Disc* other) { return IsInTheWay(self, *other); })) {
        return self.wanted;
    }

    query->reset();
    for (const Disc* other : neighbours) {
        query->addCircle(&other->position.x, other->radius, &other->velocity.x, &other->wanted.x);
    }
    const dtObstacleAvoidanceParams sampling = SamplingFor(quality);
    Vec3 chosen;
    query->sampleVelocityAdaptive(&self.position.x, self.radius, Length(self.wanted), &self.velocity.x, &self.wanted.x,
                                  &chosen.x, &sampling);
    return chosen;
}

Vec3 Avoidance::Shove(const Disc& self, std::span<const Disc* const> neighbours, float seconds) {
    Vec3 way;
    for (const Disc* other : neighbours) {
        const Vec3 offset = Flat(self.position - other->position);
        const float depth = self.radius + other->radius - Length(offset);
        if (depth <= 0) continue;
        // Two that were born on one spot part in any direction.
        way += Normalized(Length(offset) > 1e-4f ? offset : Flat(Random::InsideUnitSphere())) * depth;
    }
    // Dividing by the frame's time turns a distance for this frame into a velocity, so the time
    // must be above 0.
    return way * (Smoothing(kShoveSharpness, seconds) / seconds);
}

}  // namespace engine
