/*
 * Wraps one tile of Detour's data and answers searches on it. Nearest turns a free point into a
 * polygon and a place on it, which Raycast and FindPath need to start from; Corners then turns a
 * path into points to walk to. Raycast and FindPath write to the same buffer, so a Path has to be
 * used before the next call of either, and they must not run on two threads at once.
 */
#include "engine/navigation/walk_mesh.h"

#include <DetourNavMeshQuery.h>

#include <stdexcept>
#include <utility>

namespace engine {
namespace {

// The header spells the type out to do without Detour's headers. If Detour is built with 64-bit
// references, the build stops here.
static_assert(std::is_same_v<Polygon, dtPolyRef>);

constexpr int kSearchNodes = 4096;
constexpr float kFirstSearchRadius = 0.5f;

dtQueryFilter FilterFor(AreaMask areas) {
    dtQueryFilter filter;
    filter.setIncludeFlags(areas);
    return filter;
}

/// Detour's own search takes the nearest in a box, and counts anything within a step's height as no distance at all.
class NearestInSphere final : public dtPolyQuery {
public:
    NearestInSphere(const dtNavMeshQuery& query, Vec3 center, float radius)
        : query(query), center(center), sqrRadius(Square(radius)) {}

    // Polygons arrive in batches, and the radius shrinks with each find. After one at 0.4 the
    // square is 0.16, so another at 0.45 (0.2025) is passed over.
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        for (const Polygon polygon : std::span(polygons, count)) {
            Vec3 point;
            query.closestPointOnPoly(polygon, &center.x, &point.x, nullptr);
            if (SqrDistance(point, center) > sqrRadius) continue;
            sqrRadius = SqrDistance(point, center);
            nearest = {polygon, point};
        }
    }

    std::optional<MeshPoint> nearest;

private:
    const dtNavMeshQuery& query;
    Vec3 center;
    float sqrRadius;
};

}  // namespace

WalkMesh::WalkMesh(unsigned char* tile, int size)
    : mesh(new dtNavMesh()), query(new dtNavMeshQuery()), anyArea(new dtQueryFilter()), visited(kLongestPath) {
    // With this flag the mesh frees the tile's data itself, by dtFree, so the buffer has to come
    // from dtAlloc. The query needs a mesh that is already set up.
    if (dtStatusFailed(mesh->init(tile, size, DT_TILE_FREE_DATA)) ||
        dtStatusFailed(query->init(mesh.get(), kSearchNodes))) {
        throw std::runtime_error("the navigation mesh could not be set up");
    }
}

WalkMesh::~WalkMesh() = default;

// Floods outwards along the links with a stack of its own. Several neighbours may push the same
// polygon, so repeats are dropped when they are popped. Links are followed in their own direction,
// so a place that can only be leapt down to is kept.
void WalkMesh::KeepReachable(const MeshPoint& start) {
    // Detour makes only the const overload public; the polygons behind its pointer can still be
    // written.
    const dtMeshTile& tile = *std::as_const(*mesh).getTile(0);
    std::vector<bool> reached(tile.header->polyCount);
    for (std::vector<Polygon> open{start.polygon}; !open.empty();) {
        const unsigned int index = mesh->decodePolyIdPoly(open.back());
        open.pop_back();
        if (reached[index]) continue;
        reached[index] = true;
        for (unsigned int link = tile.polys[index].firstLink; link != DT_NULL_LINK; link = tile.links[link].next) {
            open.push_back(tile.links[link].ref);
        }
    }
    for (std::size_t index = 0; index < reached.size(); ++index) {
        // Without flags a polygon matches no include mask, so filtered searches pass it over
        // although it stays in the data.
        if (!reached[index]) tile.polys[index].flags = 0;
    }
}

std::optional<MeshPoint> WalkMesh::Nearest(Vec3 point, float radius, AreaMask areas) const {
    // A NaN would slip through the sphere's test, which skips only what compares as greater.
    if (!std::isfinite(SqrLength(point))) return {};
    const dtQueryFilter filter = FilterFor(areas);
    radius = std::min(radius, kFarthestSnap);
    // Most points are on the mesh already, and a wide search looks at every polygon in reach.
    for (float reach = std::min(kFirstSearchRadius, radius);; reach = std::min(reach * 3, radius)) {
        NearestInSphere search(*query, point, reach);
        const Vec3 extents(reach);
        query->queryPolygons(&point.x, &extents.x, &filter, &search);
        if (search.nearest || reach >= radius) return search.nearest;
    }
}

std::optional<Vec3> WalkMesh::Raycast(const MeshPoint& from, Vec3 to, AreaMask areas) {
    const dtQueryFilter filter = FilterFor(areas);
    float share = 0;
    Vec3 normal;
    int count = 0;
    query->raycast(from.polygon, &from.position.x, &to.x, &filter, &share, &normal.x, visited.data(), &count,
                   kLongestPath);
    // Detour reports a clear way with a huge share. A share of 0.25 on a way of 8 means a hit
    // after 2, which is then put on the surface of the last polygon passed.
    if (share > 1) return {};
    return ClosestOn(count > 0 ? visited[count - 1] : from.polygon, Mix(from.position, to, share));
}

WalkMesh::Path WalkMesh::FindPath(const MeshPoint& from, const MeshPoint& to, AreaMask areas) {
    const dtQueryFilter filter = FilterFor(areas);
    int count = 0;
    query->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter, visited.data(), &count,
                    kLongestPath);
    // A failed search gives no polygons; staying on the first one leaves a last polygon to end on.
    if (count == 0) visited[count++] = from.polygon;
    const Polygon last = visited[count - 1];
    return {std::span(visited).first(count), last == to.polygon ? to.position : ClosestOn(last, to.position)};
}

std::span<Vec3> WalkMesh::Corners(Vec3 from, const Path& path, std::span<Vec3> corners) const {
    int count = 0;
    if (corners.empty()) return {};
    query->findStraightPath(&from.x, &path.end.x, path.polygons.data(), static_cast<int>(path.polygons.size()),
                            &corners[0].x, nullptr, nullptr, &count, static_cast<int>(corners.size()));
    return corners.first(count);
}

Vec3 WalkMesh::ClosestOn(Polygon polygon, Vec3 point) const {
    // Detour writes nothing for an invalid polygon, and the point then comes back as it was.
    Vec3 closest = point;
    query->closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
    return closest;
}

}  // namespace engine
