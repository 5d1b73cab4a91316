#pragma once

#include <limits>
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
    /// Of every instance of every batch.
    int TriangleCount() const;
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
    static constexpr int kUnlimited = std::numeric_limits<int>::max();

    /// `size` is that of the camera's picture. Where the meshes would take more than `triangleBudget` triangles, models
    /// are drawn coarse from ever nearer, until they fit or only what is within reach of a hand is fine.
    void Collect(const Camera& camera, Vec2 size, int triangleBudget = kUnlimited);
    /// Of the meshes and their shadows.
    int TriangleCount() const;

    MeshBatches solid;
    MeshBatches outlines;
    MeshBatches seeThrough;  ///< The furthest first.
    MeshBatches casters;     ///< What throws a shadow into the view, but for baked scenery.
    /// Contact shadows, lines and particles, as triangles on `ParticleSheet`.
    std::vector<FlatVertex> blendedSprites;
    std::vector<FlatVertex> additiveSprites;

private:
    static constexpr float kUnlimitedRange = std::numeric_limits<float>::infinity();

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

    void CollectWithin(const Camera& camera, Vec2 size);
    Detail DetailAt(float distance, const Bounds& bounds) const;
    void AddScenery(const View& view, Scenery& scenery);
    void AddRenderer(const View& view, const MeshRenderer& renderer);
    void AddOutlines(const View& view);
    void AddSprites(const View& view, const Transform& camera);

    float fineLimit = kUnlimitedRange;  ///< Metres beyond which no model is fine.
    Sight sight;
    std::vector<Pane> panes;
    std::vector<const ParticleSystem*> systems;
};

}  // namespace engine
