#pragma once

#include <deque>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace engine {

/// Draws the renderers below it as a few merged meshes, on its own layer. They must never move or be switched; those
/// with a material of their own are left alone.
class Scenery final : public Component, public Roster<Scenery> {
public:
    /// The shapes in one square of the ground plan and one room, in world space.
    struct Chunk {
        /// The meshes that will do from that many metres away.
        const MeshPair& SeenFrom(float distance) const;

        Bounds bounds = Bounds::Empty();
        MeshPair meshes[2];  ///< Fine and coarse.
        Mesh casters;        ///< Those of the shapes that throw shadows.
    };

    static void Describe(Type<Scenery>& type);

    /// The enabled scenery whose shadows and shaded corners are worked out once, or null.
    static Scenery* Baked();

    /// Merged on first use, so that a world that is never drawn does not pay for it.
    const std::deque<Chunk>& Chunks();
    /// The shapes that shut out light, with matrices that lead to the world.
    std::vector<Shape> SolidShapes() const;

private:
    void OnCreate() override;
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

    void Merge();

    bool baked = false;
    std::vector<Ref<MeshRenderer>> renderers;
    std::deque<Chunk> chunks;
};

}  // namespace engine
