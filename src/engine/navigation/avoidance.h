#pragma once

#include <memory>
#include <span>

#include "engine/navigation/nav_mesh_agent.h"

class dtObstacleAvoidanceQuery;

namespace engine {

/// An agent or an obstacle, as the others see it.
struct Disc {
    Vec3 position;
    Vec3 velocity;
    Vec3 wanted;  ///< The velocity that it would like.
    float radius = 0;
    int priority = 0;
};

/// Chooses velocities that keep clear of the neighbours.
class Avoidance {
public:
    /// The nearest few are all that matter.
    static constexpr int kMostNeighbours = 6;

    Avoidance();
    ~Avoidance();

    /// The best of a number of sampled velocities, none faster than `self` wants.
    Vec3 Dodge(const Disc& self, std::span<const Disc* const> neighbours, ObstacleAvoidance quality);
    /// The velocity that eases `self` out of those that it overlaps.
    static Vec3 Shove(const Disc& self, std::span<const Disc* const> neighbours, float seconds);

private:
    std::unique_ptr<dtObstacleAvoidanceQuery> query;
};

}  // namespace engine
