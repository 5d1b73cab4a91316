#include "engine/render/scenery.h"

#include <map>

#include "engine/scene/describe.h"

namespace engine {
namespace {

constexpr float kChunkSize = 7;  ///< Metres. Smaller ones cull better, and take more draw calls.
/// The shell of a building and its garden cast no shadows and have few triangles, so larger pieces of them will do.
constexpr float kShadowlessChunkSize = 14;

// In metres.
constexpr float kFineRange = 11;
constexpr float kKnickKnackRange = 18;   ///< Beyond the next room, where walls hide nearly everything.
constexpr float kKnickKnackSize = 0.6f;  ///< From corner to corner.

}  // namespace

ENGINE_TYPE(Scenery);

const MeshPair& Scenery::Chunk::SeenFrom(float distance) const {
    if (distance >= kKnickKnackRange) return distant;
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
    std::map<std::tuple<float, float, bool>, Chunk*> bySquare;
    Mesh piece;
    for (const MeshRenderer* renderer : renderers) {
        if (!renderer) continue;
        const Mat4 toWorld = renderer->ModelToWorld();
        for (const Shape& shape : renderer->model->Shapes()) {
            const Bounds bounds = shape.GetBounds().Transformed(toWorld);
            const Vec3 square =
                glm::floor(bounds.Center() / (renderer->castShadows ? kChunkSize : kShadowlessChunkSize));
            Chunk*& chunk = bySquare[{square.x, square.z, renderer->castShadows}];
            if (!chunk) chunk = &chunks.emplace_back();
            chunk->castsShadows = renderer->castShadows;
            chunk->bounds.Include(bounds);
            for (const Detail detail : {Detail::Fine, Detail::Coarse}) {
                piece.vertices.clear();
                piece.indices.clear();
                shape.Tessellate(detail, piece);
                chunk->meshes[static_cast<int>(detail)]
                    .For(shape.IsSeeThrough())
                    .Append(piece, toWorld, &renderer->paint);
                if (detail == Detail::Coarse && Length(bounds.Size()) >= kKnickKnackSize) {
                    chunk->distant.For(shape.IsSeeThrough()).Append(piece, toWorld, &renderer->paint);
                }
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
