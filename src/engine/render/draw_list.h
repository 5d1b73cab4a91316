#pragma once

#include <span>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/flat.h"
#include "engine/render/particle_system.h"
#include "engine/render/scenery.h"
#include "engine/render/sight.h"

namespace engine {

/// What sets one drawing of a mesh apart from another, laid out as the shader reads it.
struct MeshInstance {
    Mat4 matrix{1};
    Color paint;
    Color tint;            ///< Multiplies the surface.
    Color cover = kClear;  ///< Is laid over it.
    Vec2 patternOffset;
    float unlit = 0;
    float outlineWidth = 0;
};

/// One draw call.
struct MeshBatch {
    const Mesh* mesh = nullptr;
    bool mirrored = false;
    std::vector<MeshInstance> instances;
};

/// A list of batches that keeps its memory from frame to frame.
class MeshBatches {
public:
    std::span<const MeshBatch> All() const { return std::span(batches).first(used); }
    void Clear() { used = 0; }
    /// To any batch of that mesh.
    void Add(const Mesh& mesh, const MeshInstance& instance) { AddFrom(0, mesh, instance); }
    /// So that it is drawn after everything so far.
    void AddLast(const Mesh& mesh, const MeshInstance& instance) { AddFrom(used > 0 ? used - 1 : 0, mesh, instance); }

private:
    void AddFrom(std::size_t first, const Mesh& mesh, const MeshInstance& instance);

    std::vector<MeshBatch> batches;
    std::size_t used = 0;
};

/// What one camera sees, culled and sorted into as few draw calls as it can be. It needs no device.
class DrawList {
public:
    /// `size` is that of the camera's picture.
    void Collect(const Camera& camera, Vec2 size);

    MeshBatches solid;
    MeshBatches outlines;
    MeshBatches seeThrough;  ///< The furthest first.
    MeshBatches casters;     ///< What throws a shadow into the view, but for baked scenery.
    /// Contact shadows, lines and particles, as triangles on `ParticleSheet`.
    std::vector<FlatVertex> blendedSprites;
    std::vector<FlatVertex> additiveSprites;

private:
    struct View {
        LayerMask layers;
        Vec3 eye;

        bool Has(const Component& component) const { return layers.Has(component.GetObject().Layer()); }
        float DistanceTo(const Bounds& bounds) const { return Distance(eye, bounds.ClosestPoint(eye)); }
    };

    struct Pane {
        float distance;
        const Mesh* mesh;
        MeshInstance instance;
    };

    void AddScenery(const View& view, Scenery& scenery);
    void AddRenderer(const View& view, const MeshRenderer& renderer);
    void AddOutlines(const View& view);
    void AddSprites(const View& view, const Transform& camera);

    Sight sight;
    std::vector<Pane> panes;
    std::vector<const ParticleSystem*> systems;
};

}  // namespace engine
