#pragma once

#include <optional>

#include "engine/math/vector.h"

/// Snaps points onto the navigation mesh by a widening search.
namespace Tidewrack::NavMeshUtils {

inline constexpr float ErrorRange = 4;  ///< Metres by which the search widens.

/// The nearest walkable point within twenty times `step`.
std::optional<engine::Vec3> Search(engine::Vec3 samplePosition, float step = ErrorRange);

/// Leaves `*result` alone when there is no mesh near.
bool ClosestOnNavMesh(engine::Vec3 samplePosition, engine::Vec3* result, float step = ErrorRange);

inline engine::Vec3 ClosestOnNavMesh(engine::Vec3 samplePosition, engine::Vec3 defaultPosition) {
    return Search(samplePosition).value_or(defaultPosition);
}

/// The point itself when there is no mesh near.
inline engine::Vec3 ClosestOnNavMesh(engine::Vec3 samplePosition) {
    return ClosestOnNavMesh(samplePosition, samplePosition);
}

}  // namespace Tidewrack::NavMeshUtils
