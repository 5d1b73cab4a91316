/*
 * Collects, on creation, the mesh renderers below a Scenery and takes them off their own roster,
 * then on the first call for chunks bakes their shapes into world-space meshes. A `ChunkKey` built
 * from each shape's world bounds picks its chunk, and each chunk holds two levels of detail and a
 * shadow mesh. The collected list is settled once, so both `Merge` and `SolidShapes` see the same
 * renderers.
 */
#include "engine/render/scenery.h"

#include <map>

#include "engine/render/room.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

// In metres.
constexpr float kChunkSize = 6;          ///< Smaller ones cull better, and take more draw calls.
constexpr float kOutdoorChunkSize = 14;  ///< No walls help to cull these.
constexpr float kFineRange = 14;         ///< Beyond the far wall of an ordinary room.

// The first overlapping room in roster order wins, so a shape that reaches into two rooms still
// lands in one chunk.
const Room* RoomOf(const Bounds& thing) {
    const auto rooms = Room::All();
    const auto found = std::ranges::find_if(rooms, [&](const Room* room) { return room->Overlaps(thing); });
    return found == rooms.end() ? nullptr : *found;
}

/// Shapes that agree in all of this share a chunk.
struct ChunkKey {
    explicit ChunkKey(const Bounds& shape) : room(RoomOf(shape)), isIndoors(room && room->Holds(shape)) {
        if (room && !isIndoors) return;  // A room's walls stay together.
        // Floor, unlike a cast, keeps squares equal on both sides of zero: outdoors, a centre at x
        // = -3 falls in square -1, one at 3 in square 0.
        const Vec3 square = glm::floor(room ? (shape.Center() - room->GetBounds().min) / kChunkSize
                                            : shape.Center() / kOutdoorChunkSize);
        x = square.x;
        z = square.z;
    }
    auto operator<=>(const ChunkKey&) const = default;

    const Room* room;
    bool isIndoors;
    float x = 0, z = 0;
};

}  // namespace

ENGINE_TYPE(Scenery);

const MeshPair& Scenery::Chunk::SeenFrom(float distance) const {
    return meshes[static_cast<int>(distance < kFineRange ? Detail::Fine : Detail::Coarse)];
}

void Scenery::Describe(Type<Scenery>& type) {
    type.Field("baked", &Scenery::baked);
}

Scenery* Scenery::Baked() {
    const auto all = All();
    const auto found =
        std::ranges::find_if(all, [](const Scenery* one) { return one->baked && !one->renderers.empty(); });
    return found == all.end() ? nullptr : *found;
}

void Scenery::OnCreate() {
    for (MeshRenderer* renderer : GetAllInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || !renderer->model || renderer->material) continue;
        // With one Scenery inside another, this leaves each renderer to a single owner, so nothing
        // is drawn twice.
        if (renderer->GetInParents<Scenery>() != this) continue;
        renderer->merged = true;
        renderer->Leave();
        renderers.push_back(renderer);
    }
}

const std::deque<Scenery::Chunk>& Scenery::Chunks() {
    if (chunks.empty()) Merge();
    return chunks;
}

void Scenery::Merge() {
    std::map<ChunkKey, Chunk*> byKey;
    Mesh piece;
    for (const MeshRenderer* renderer : renderers) {
        if (!renderer) continue;
        const Mat4 toWorld = renderer->ModelToWorld();
        for (const Shape& shape : renderer->model->Shapes()) {
            const Bounds bounds = shape.GetBounds().Transformed(toWorld);
            Chunk*& chunk = byKey[ChunkKey(bounds)];
            // The map keeps pointers to chunks, which hold because a deque never moves its
            // elements when it grows at the end.
            if (!chunk) chunk = &chunks.emplace_back();
            chunk->bounds.Include(bounds);
            for (const Detail detail : {Detail::Fine, Detail::Coarse}) {
                // Tessellate appends, so the last shape must be cleared out first.
                piece.vertices.clear();
                piece.indices.clear();
                shape.Tessellate(detail, piece);
                chunk->meshes[static_cast<int>(detail)]
                    .For(shape.IsSeeThrough())
                    .Append(piece, toWorld, &renderer->paint);
                // Taken in the fine pass alone, or each caster would go in twice.
                if (detail == Detail::Fine && renderer->castShadows && !shape.IsSeeThrough())
                    chunk->casters.Append(piece, toWorld);
            }
        }
    }
}

std::vector<Shape> Scenery::SolidShapes() const {
    std::vector<Shape> solid;
    for (const MeshRenderer* renderer : renderers) {
        if (!renderer) continue;
        for (const Shape& shape : renderer->model->Shapes()) {
            if (!shape.IsSeeThrough()) solid.emplace_back(shape).matrix = renderer->ModelToWorld() * shape.matrix;
        }
    }
    return solid;
}

}  // namespace engine
