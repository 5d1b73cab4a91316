#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/nav_mesh.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

using Polygon = unsigned int;

/// A place on the mesh.
struct MeshPoint {
    Polygon polygon = 0;
    Vec3 position;
};

/// A baked navigation mesh and the searches on it.
class WalkMesh {
public:
    /// The most polygons on one path; several times what crossing a house takes.
    static constexpr int kLongestPath = 512;
    /// How far a point may be from the mesh and still be given a place on it.
    static constexpr float kFarthestSnap = 100;

    /// The polygons of a path, valid until the next search, and the point where it ends.
    struct Path {
        std::span<const Polygon> polygons;
        Vec3 end;
    };

    /// Takes over one tile of Detour's data.
    WalkMesh(unsigned char* tile, int size);
    ~WalkMesh();

    /// Switches off every polygon that cannot be walked to from `start`.
    void KeepReachable(const MeshPoint& start);

    std::optional<MeshPoint> Nearest(Vec3 point, float radius = kFarthestSnap, AreaMask areas = kAllAreas) const;
    Vec3 ClosestOn(Polygon polygon, Vec3 point) const;
    std::optional<Vec3> Raycast(const MeshPoint& from, Vec3 to, AreaMask areas);
    /// It ends as near to `to` as it can.
    Path FindPath(const MeshPoint& from, const MeshPoint& to, AreaMask areas = kAllAreas);
    std::span<Vec3> Corners(Vec3 from, const Path& path, std::span<Vec3> corners) const;

    // For the steering and the benchmarks, which use Detour themselves.
    dtNavMesh& Polygons() const { return *mesh; }
    dtNavMeshQuery& Query() const { return *query; }
    const dtQueryFilter& AnyArea() const { return *anyArea; }

private:
    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
    std::unique_ptr<dtQueryFilter> anyArea;
    std::vector<Polygon> visited;
};

}  // namespace engine
