/*
 * Answers single queries on the crowd's current mesh. Points are first snapped to the nearest
 * place on it, within a limit, because walks and paths have to start from such a place.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/navigation/crowd.h"

namespace engine::NavMesh {

std::optional<Vec3> SamplePosition(Vec3 point, float radius, AreaMask areas) {
    const WalkMesh* mesh = Crowd::Current().Mesh();
    const auto nearest = mesh ? mesh->Nearest(point, radius, areas) : std::nullopt;
    if (!nearest) return {};
    return nearest->position;
}

std::optional<Vec3> Raycast(Vec3 from, Vec3 to, AreaMask areas) {
    constexpr float kFarthestStart = 4;
    WalkMesh* mesh = Crowd::Current().Mesh();
    const auto start = mesh ? mesh->Nearest(from, kFarthestStart, areas) : std::nullopt;
    // An empty result would mean a free way, so a start off the mesh gives back its own position
    // as the point of blockage.
    return start ? mesh->Raycast(*start, to, areas) : from;
}

std::span<Vec3> CalculatePath(Vec3 from, Vec3 to, std::span<Vec3> corners, AreaMask areas) {
    WalkMesh* mesh = Crowd::Current().Mesh();
    if (!mesh) return {};
    const auto start = mesh->Nearest(from, WalkMesh::kFarthestSnap, areas);
    const auto goal = mesh->Nearest(to, WalkMesh::kFarthestSnap, areas);
    if (!start || !goal) return {};
    return mesh->Corners(start->position, mesh->FindPath(*start, *goal, areas), corners);
}

}  // namespace engine::NavMesh
