#include "engine/render/draw_list.h"

#include "engine/render/contact_shadow.h"
#include "engine/render/line_renderer.h"
#include "engine/render/outline.h"

namespace engine {
namespace {

// In metres.
constexpr float kCloseRange = 1;
constexpr float kLargestCloseModel = 2;   ///< From corner to corner.
constexpr float kFineModelRange = 7;      ///< For the smallest; a larger model stays fine for longer,
constexpr float kLongestFineRange = 12;   ///< up to the width of a room.
constexpr float kNearestOutline = 0.12f;  ///< Any nearer, and the near plane cuts the model open.
constexpr float kCasterRange = 20;
constexpr float kNearestCoarse = 1.5f;  ///< However many triangles a view takes, a model nearer than this stays fine.
constexpr float kShadowLength = 1.5f;   ///< A caster this far out of view may still show its shadow.

constexpr float kFullestCover = 0.85f;  ///< A flashing model keeps a little of its own colours.

MeshInstance InstanceOf(const Mat4& matrix, Color paint, const Material& material) {
    const Color color = material.GetColor();
    const Color change = color - material.AuthoredColor();
    const float cover = std::max({std::abs(change.r), std::abs(change.g), std::abs(change.b)});
    return {.matrix = matrix,
            .paint = paint,
            .tint = material.AuthoredColor().WithAlpha(color.a),
            .cover = color.WithAlpha(std::min(cover, kFullestCover)),
            .patternOffset = material.TextureOffset(),
            .unlit = material.IsUnlit() ? 1.0f : 0.0f};
}

}  // namespace

int MeshBatches::TriangleCount() const {
    int count = 0;
    for (const MeshBatch& batch : All())
        count += batch.mesh->TriangleCount() * static_cast<int>(batch.instances.size());
    return count;
}

void MeshBatches::AddFrom(std::size_t first, const Mesh& mesh, const MeshInstance& instance) {
    if (mesh.IsEmpty()) return;
    const bool mirrored = IsMirroring(instance.matrix);
    std::size_t index = first;
    while (index < used && (batches[index].mesh != &mesh || batches[index].mirrored != mirrored)) ++index;
    if (index == used) {
        if (used++ == batches.size()) batches.emplace_back();
        batches[index].mesh = &mesh;
        batches[index].mirrored = mirrored;
        batches[index].instances.clear();
    }
    batches[index].instances.push_back(instance);
}

void DrawList::Collect(const Camera& camera, Vec2 size, int triangleBudget) {
    fineLimit = kUnlimitedRange;
    CollectWithin(camera, size);
    // A crowd that has gathered round the player is what takes a view over its budget, and it is nearer than a room.
    for (float limit = kLongestFineRange; TriangleCount() > triangleBudget && limit >= kNearestCoarse; limit /= 2) {
        fineLimit = limit;
        CollectWithin(camera, size);
    }
}

int DrawList::TriangleCount() const {
    return solid.TriangleCount() + outlines.TriangleCount() + seeThrough.TriangleCount() + casters.TriangleCount();
}

Detail DrawList::DetailAt(float distance, const Bounds& bounds) const {
    const float size = Length(bounds.Size());
    if (distance < kCloseRange && size < kLargestCloseModel) return Detail::Close;
    const float range = std::min({kFineModelRange * (1 + size / 2), kLongestFineRange, fineLimit});
    return distance < range ? Detail::Fine : Detail::Coarse;
}

void DrawList::CollectWithin(const Camera& camera, Vec2 size) {
    for (MeshBatches* batches : {&solid, &outlines, &seeThrough, &casters}) batches->Clear();
    panes.clear();

    const View view{camera.Layers(), camera.GetTransform().Position()};
    sight.Look(camera.WorldToClip(size), view.eye);
    // What is drawn over the world, or apart from it, may poke through its walls.
    if (camera.Clear() != ClearMode::Depth && !camera.IsInset()) sight.FollowOpenings();
    for (const MeshRenderer* renderer : MeshRenderer::All()) {
        if (view.Has(*renderer) && renderer->GetModel()) AddRenderer(view, *renderer);
    }
    for (Scenery* scenery : Scenery::All()) {
        if (view.Has(*scenery)) AddScenery(view, *scenery);
    }
    std::ranges::sort(panes, std::greater(), &Pane::distance);
    for (const Pane& pane : panes) seeThrough.AddLast(*pane.mesh, pane.instance);
    AddOutlines(view);
    AddSprites(view, camera.GetTransform());
}

void DrawList::AddScenery(const View& view, Scenery& scenery) {
    const bool baked = &scenery == Scenery::Baked();
    for (const Scenery::Chunk& chunk : scenery.Chunks()) {
        if (!sight.Reaches(chunk.bounds)) continue;
        const float distance = view.DistanceTo(chunk.bounds);
        const MeshPair& meshes = chunk.SeenFrom(distance);
        solid.Add(meshes.solid, {});
        // Window glass and the like lie behind whatever else is see-through in the room.
        if (!meshes.seeThrough.IsEmpty()) panes.push_back({distance + Length(chunk.bounds.Size()), &meshes.seeThrough});
        if (!baked && distance < kCasterRange) casters.Add(chunk.casters, {});
    }
}

void DrawList::AddRenderer(const View& view, const MeshRenderer& renderer) {
    const Model& model = *renderer.GetModel();
    const Mat4 matrix = renderer.ModelToWorld();
    const Bounds bounds = model.GetBounds().Transformed(matrix);
    const bool forced = !renderer.AllowsOcclusion() && sight.Faces(bounds);
    if (!forced && !sight.Reaches(bounds, kShadowLength)) return;

    const float distance = view.DistanceTo(bounds);
    const MeshInstance instance = InstanceOf(matrix, renderer.Paint(), renderer.SolidMaterial());
    const bool opaque = instance.tint.a >= 1;
    if (opaque && renderer.CastsShadows() && distance < kCasterRange) {
        casters.Add(model.Meshes(Detail::Coarse).solid, instance);
    }
    if (!forced && !sight.Reaches(bounds)) return;

    const MeshPair& meshes = model.Meshes(DetailAt(distance, bounds));
    if (opaque) {
        solid.Add(meshes.solid, instance);
    } else {
        panes.push_back({distance, &meshes.solid, instance});
    }
    if (!meshes.seeThrough.IsEmpty()) {
        panes.push_back(
            {distance, &meshes.seeThrough, InstanceOf(matrix, renderer.Paint(), renderer.SeeThroughMaterial())});
    }
}

void DrawList::AddOutlines(const View& view) {
    for (const Outline* outline : Outline::All()) {
        for (const MeshRenderer* renderer : outline->Renderers()) {
            if (!renderer || !renderer->IsActiveAndEnabled() || !renderer->GetModel() || !view.Has(*renderer)) continue;
            const Bounds bounds = renderer->GetBounds();
            if (!sight.Reaches(bounds) || renderer->SolidMaterial().GetColor().a < 1) continue;
            const float distance = view.DistanceTo(bounds);
            // An outline is the far side of its model, so from within it would blot out the whole picture.
            if (distance < kNearestOutline) continue;
            outlines.Add(renderer->GetModel()->Meshes(DetailAt(distance, bounds)).solid,
                         {.matrix = renderer->ModelToWorld(),
                          .cover = outline->GetColor().WithAlpha(1),
                          .unlit = 1,
                          .outlineWidth = outline->Width()});
        }
    }
}

void DrawList::AddSprites(const View& view, const Transform& camera) {
    blendedSprites.clear();
    additiveSprites.clear();
    for (const ContactShadow* shadow : ContactShadow::All()) {
        if (view.Has(*shadow)) shadow->AppendTo(blendedSprites);
    }
    for (const Ribbon* ribbon : Ribbon::All()) {
        if (view.Has(*ribbon)) ribbon->AppendTo(ribbon->IsAdditive() ? additiveSprites : blendedSprites, view.eye);
    }

    systems.clear();
    for (const ParticleSystem* system : ParticleSystem::All()) {
        if (view.Has(*system) && !system->IsOnScreen() && !system->Particles().empty()) systems.push_back(system);
    }
    // The furthest effect first, and an effect's layers in their listed order.
    std::ranges::sort(systems, {}, [&](const ParticleSystem* system) {
        return std::pair(-SqrDistance(view.eye, system->GetTransform().Position()), system->GetObject().Id());
    });
    for (const ParticleSystem* system : systems) {
        system->AppendTo(system->IsAdditive() ? additiveSprites : blendedSprites, camera.Right(), camera.Up(),
                         view.eye);
    }
}

}  // namespace engine
