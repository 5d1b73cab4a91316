#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

class Collider;
class NavMeshLink;
class WalkMesh;

/// How far beside the mesh a link may end.
inline constexpr float kLinkReach = 1;

/// Whom a mesh is made for.
struct Walker {
    float radius = 0;      ///< The mesh stays this far from walls and ledges.
    float height = 0;      ///< The least headroom.
    float stepHeight = 0;  ///< The highest step.
    float maxSlope = 0;    ///< Degrees.
};

/// All that a mesh is made from.
struct BakeInput {
    Walker walker;
    std::vector<const Collider*> colliders;
    std::vector<const NavMeshLink*> links;
};

/// Null when there is nowhere to stand.
std::unique_ptr<WalkMesh> BakeWalkMesh(const BakeInput& input);

}  // namespace engine
