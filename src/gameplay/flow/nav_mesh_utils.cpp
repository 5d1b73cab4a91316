/*
 * Samples the mesh in growing radii around a point and stops at the first hit.
 */
#include "gameplay/flow/nav_mesh_utils.h"

#include "engine/navigation/nav_mesh.h"

namespace Tidewrack::NavMeshUtils {

using namespace engine;

constexpr int kSearchSteps = 20;

std::optional<Vec3> Search(Vec3 samplePosition, float step) {
    for (int i = 1; i <= kSearchSteps; ++i) {
        // With a step of 4 the radii are 4, 8 and so on up to 80. Starting small keeps the result
        // close.
        if (const auto found = NavMesh::SamplePosition(samplePosition, step * i, kWalkableArea)) return found;
    }
    return std::nullopt;
}

bool ClosestOnNavMesh(Vec3 samplePosition, Vec3* result, float step) {
    const auto found = Search(samplePosition, step);
    if (found) *result = *found;
    return found.has_value();
}

}  // namespace Tidewrack::NavMeshUtils
