#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/math/vector.h"

namespace engine {

/// A set of the kinds of way that a query may use.
using AreaMask = std::uint16_t;
inline constexpr AreaMask kWalkableArea = 1;
inline constexpr AreaMask kLinkArea = 2;
inline constexpr AreaMask kAllAreas = 0xffff;

/// Queries on the mesh of the loaded `NavMeshSurface`. Without one they find nothing. None allocates.
namespace NavMesh {

/// The nearest point of the mesh within `radius`.
std::optional<Vec3> SamplePosition(Vec3 point, float radius, AreaMask areas = kAllAreas);

/// Where a straight walk along the mesh meets its edge; nothing when the way is free. Away from any mesh it is
/// blocked at once.
std::optional<Vec3> Raycast(Vec3 from, Vec3 to, AreaMask areas = kAllAreas);

/// Fills the front of `corners` with the way from `from` to as near `to` as can be reached, both ends included, and
/// returns that part. It is empty when there is no mesh.
std::span<Vec3> CalculatePath(Vec3 from, Vec3 to, std::span<Vec3> corners, AreaMask areas = kAllAreas);

}  // namespace NavMesh
}  // namespace engine
