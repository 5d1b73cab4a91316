/*
 * Bakes colliders and links into a walk mesh with Recast and Detour. The colliders become columns
 * of voxels, the voxels become walkable ground split into regions, and the regions' outlines
 * become polygons with sampled heights, which are packed with the links into the data of a single
 * Detour tile. Each stage builds on the one before and throws when it fails, whereas having no
 * colliders or ending up with no polygons gives null.
 */
#include "engine/navigation/bake.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_link.h"
#include "engine/navigation/walk_mesh.h"
#include "engine/physics/collider.h"
#include "engine/physics/triangle_soup.h"

namespace engine {
namespace {

constexpr float kCell = 0.15f;  ///< The voxels' width,
constexpr float kRise = 0.05f;  ///< and height.
// Comes to 2000 cells a side, and to 6000 voxels of height, which stays below the 8191 that a
// Recast span can hold.
constexpr float kWidestGround = 300;

constexpr int kSmallestRegion = 4;         ///< Cells.
constexpr int kLargestMergedRegion = 400;  ///< Cells.
constexpr float kOutlineError = 1.1f;      ///< Cells that a polygon's edge may stray from the voxels.
constexpr int kLongestEdge = 40;           ///< Cells; short edges keep the polygons stout and the paths direct.
constexpr float kHeightSpacing = 0.6f;     ///< Metres between the samples of the ground's height.
constexpr float kHeightError = 0.08f;

// The deleter is a function pointer, as each Recast type has a free function of its own. It runs
// when a later stage throws, too.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded, std::string_view stage) {
    if (!succeeded) throw std::runtime_error(Format("baking the navigation mesh failed at its {}", stage));
}

int CellsAcross(float metres) {
    // The slack absorbs rounding: 0.45 m stays 3 cells even if the division comes out a hair above
    // 3, while 0.5 m takes 4.
    return static_cast<int>(std::ceil(metres / kCell - 1e-3f));
}

int CellsHigh(float metres) {
    return RoundToInt(metres / kRise);
}

/// Snapped so that floors at round heights come out exact, with headroom above everything.
Bounds GridAround(const BakeInput& input) {
    Bounds bounds = Bounds::Empty();
    for (const Collider* collider : input.colliders) bounds.Include(collider->GetBounds());
    if (std::max({bounds.Size().x, bounds.Size().y, bounds.Size().z}) > kWidestGround) {
        throw std::runtime_error(Format("the colliders of a navigation mesh span more than {} m", kWidestGround));
    }
    // The low corner falls on a whole metre, and a metre is 20 voxels high. With the corner at -1,
    // a floor at 0.25 m lies exactly 25 voxels up.
    return {glm::floor(bounds.min) - 1.0f, bounds.max + input.walker.height + 1.0f};
}

/// The colliders as columns of solid voxels.
class Voxels {
public:
    Voxels(rcContext& context, const Bounds& grid, const Walker& walker)
        : context(context), grid(grid), leastUp(std::cos(Radians(walker.maxSlope))) {
        Check(rcCreateHeightfield(&context, *field, CellsAcross(grid.Size().x), CellsAcross(grid.Size().z), &grid.min.x,
                                  &grid.max.x, kCell, kRise),
              "voxels");
    }

    rcHeightfield& Field() { return *field; }

    /// Fills it through, where its faces alone would leave a floor to stand on inside every cupboard.
    void Add(Volume volume) {
        // Comes before the bounds are taken, so that columns which only the thickened volume
        // reaches are visited as well.
        Thicken(volume);
        const Bounds bounds = volume.GetBounds();
        const Vec3 first = glm::max((bounds.min - grid.min) / kCell, 0.0f);
        const Vec3 last = glm::min((bounds.max - grid.min) / kCell, Vec3(field->width - 1, 0, field->height - 1));
        for (int z = static_cast<int>(first.z); z <= last.z; ++z) {
            for (int x = static_cast<int>(first.x); x <= last.x; ++x) AddColumn(volume, bounds, x, z);
        }
    }

    void Add(Triangle triangle) {
        // Recast rounds heights up; this makes it round to the nearest.
        for (Vec3& corner : triangle) corner.y -= kRise / 2;
        rcRasterizeTriangle(&context, &triangle[0].x, &triangle[1].x, &triangle[2].x, AreaOf(FaceNormal(triangle)),
                            *field);
    }

private:
    /// Columns are sampled at their middles, which a thin wall must not slip between, nor a seam fall on.
    static void Thicken(Volume& volume) {
        // Just over half of a cell's diagonal, so that a wall covers the middles of columns even
        // when it stands at 45 degrees to the grid.
        constexpr float kLeastHalfWidth = 0.71f * kCell;
        // Makes neighbours that merely touch overlap a little, so a column on their joint hits at
        // least one of them.
        constexpr float kSeam = 0.002f;
        if (volume.radius > 0) {
            volume.radius = std::max(volume.radius, kLeastHalfWidth);
            return;
        }
        // The world's up in the volume's own axes. Only axes more than 60 degrees away from it are
        // widened, so a floor keeps the height of its top.
        const Vec3 uprightness = glm::abs(Inverse(volume.rotation) * kUp);
        for (int axis = 0; axis < 3; ++axis) {
            if (uprightness[axis] < 0.5f) volume.half[axis] = std::max(volume.half[axis] + kSeam, kLeastHalfWidth);
        }
    }

    void AddColumn(const Volume& volume, const Bounds& bounds, int x, int z) {
        const Vec3 middle = grid.min + Vec3(x + 0.5f, 0, z + 0.5f) * kCell;
        // One ray down from above and one up from below find the ends of the solid column; a
        // column that either ray misses stays empty.
        const auto top = Cast({{middle.x, bounds.max.y + 1, middle.z}, -kUp}, kInfinity, volume);
        const auto bottom = Cast({{middle.x, bounds.min.y - 1, middle.z}, kUp}, kInfinity, volume);
        if (!top || !bottom) return;
        const int high = CellsHigh(top->point.y - grid.min.y);
        // Even the thinnest slab fills one voxel: with top and bottom both at 20, the span runs
        // from 19 to 20.
        const int low = std::min(CellsHigh(bottom->point.y - grid.min.y), high - 1);
        // The last argument lets a walkable area win where merged spans have tops at most one
        // voxel apart.
        Check(rcAddSpan(&context, *field, x, z, low, high, AreaOf(top->normal), 1), "voxels");
    }

    // Compares with the cosine of the steepest slope: for 45 degrees the normal's y must reach
    // about 0.707. Steeper faces and undersides are still solid, but not ground.
    unsigned char AreaOf(Vec3 normal) const { return normal.y >= leastUp ? RC_WALKABLE_AREA : RC_NULL_AREA; }

    rcContext& context;
    Bounds grid;
    float leastUp;
    Owned<rcHeightfield> field{rcAllocHeightfield(), rcFreeHeightField};
};

/// Where a walker fits, split into regions.
Owned<rcCompactHeightfield> FindGround(rcContext& context, const BakeInput& input) {
    Voxels voxels(context, GridAround(input), input.walker);
    for (const Collider* collider : input.colliders) {
        if (const TriangleSoup* triangles = collider->Triangles()) {
            for (const Triangle& triangle : triangles->All()) voxels.Add(triangle);
        } else {
            voxels.Add(collider->GetVolume());
        }
    }

    const int headroom = CellsHigh(input.walker.height);
    const int climb = CellsHigh(input.walker.stepHeight);
    // This has to precede the headroom filter. It makes low obstacles beside walkable ground
    // walkable, and the next call then takes away whatever lacks the height to stand in.
    rcFilterLowHangingWalkableObstacles(&context, climb, voxels.Field());
    rcFilterWalkableLowHeightSpans(&context, headroom, voxels.Field());

    Owned<rcCompactHeightfield> ground{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    // Erosion by the walker's radius lets paths treat it as a point. A radius of 0.4 m is rounded
    // up to 3 cells, so the mesh errs on the side of distance.
    Check(rcBuildCompactHeightfield(&context, headroom, climb, voxels.Field(), *ground) &&
              rcErodeWalkableArea(&context, CellsAcross(input.walker.radius), *ground),
          "ground");
    // The regions grow from the distance field, so it has to be built first.
    Check(rcBuildDistanceField(&context, *ground) &&
              rcBuildRegions(&context, *ground, 0, kSmallestRegion, kLargestMergedRegion),
          "regions");
    return ground;
}

/// The links, in the parallel arrays that Detour takes.
struct Connections {
    // One entry per link in each array, except that the ends take six floats per link. The flag is
    // what lets an area mask shut links out.
    explicit Connections(std::span<const NavMeshLink* const> links)
        : reaches(links.size(), kLinkReach), flags(links.size(), kLinkArea), areas(links.size(), RC_WALKABLE_AREA) {
        for (const NavMeshLink* link : links) {
            for (const Vec3& end : {link->StartPoint(), link->EndPoint()}) {
                ends.insert(ends.end(), {end.x, end.y, end.z});
            }
            directions.push_back(link->IsBidirectional() ? DT_OFFMESH_CON_BIDIR : 0);
        }
    }

    // Hands out pointers into the vectors, so this object must outlive the tile's creation.
    void Supply(dtNavMeshCreateParams& tile) const {
        tile.offMeshConVerts = ends.data();
        tile.offMeshConRad = reaches.data();
        tile.offMeshConFlags = flags.data();
        tile.offMeshConAreas = areas.data();
        tile.offMeshConDir = directions.data();
        tile.offMeshConCount = static_cast<int>(reaches.size());
    }

    std::vector<float> ends;
    std::vector<float> reaches;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas;
    std::vector<unsigned char> directions;
};

std::unique_ptr<WalkMesh> Assemble(const rcPolyMesh& polygons, const rcPolyMeshDetail& heights,
                                   const BakeInput& input) {
    dtNavMeshCreateParams tile{
        .verts = polygons.verts,
        .vertCount = polygons.nverts,
        .polys = polygons.polys,
        .polyFlags = polygons.flags,
        .polyAreas = polygons.areas,
        .polyCount = polygons.npolys,
        .nvp = polygons.nvp,
        .detailMeshes = heights.meshes,
        .detailVerts = heights.verts,
        .detailVertsCount = heights.nverts,
        .detailTris = heights.tris,
        .detailTriCount = heights.ntris,
        .walkableHeight = input.walker.height,
        .walkableRadius = input.walker.radius,
        .walkableClimb = input.walker.stepHeight,
        .cs = kCell,
        .ch = kRise,
        .buildBvTree = true,
    };
    std::ranges::copy(polygons.bmin, tile.bmin);
    std::ranges::copy(polygons.bmax, tile.bmax);
    const Connections connections(input.links);
    connections.Supply(tile);

    unsigned char* data = nullptr;
    int size = 0;
    // Detour copies what it needs into a buffer of its own, so the polygons, heights and
    // connections may go once this returns.
    Check(dtCreateNavMeshData(&tile, &data, &size), "tile");
    return std::make_unique<WalkMesh>(data, size);
}

}  // namespace

std::unique_ptr<WalkMesh> BakeWalkMesh(const BakeInput& input) {
    if (input.colliders.empty()) return nullptr;
    rcContext context(false);
    const auto ground = FindGround(context, input);

    const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
    const Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Check(rcBuildContours(&context, *ground, kOutlineError, kLongestEdge, *outlines) &&
              rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons),
          "polygons");
    if (polygons->npolys == 0) return nullptr;
    // Recast leaves the flags at 0, which no area mask would match, so queries would find no
    // ground.
    std::fill_n(polygons->flags, polygons->npolys, kWalkableArea);

    const Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
    Check(rcBuildPolyMeshDetail(&context, *polygons, *ground, kHeightSpacing, kHeightError, *heights), "heights");
    // Recast lifts these by a voxel, which would leave the walkers hovering.
    for (int i = 0; i < heights->nverts; ++i) heights->verts[3 * i + 1] -= kRise;
    return Assemble(*polygons, *heights, input);
}

}  // namespace engine
