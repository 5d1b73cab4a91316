#pragma once

#include "platform/gpu/mesh_painter.h"

namespace platform {

/// What keeps light from a surface: the sun's shadows and the shade in corners. Those of the baked scenery are worked
/// out when it first shows; those of everything else each frame, near the camera.
class Shadows {
public:
    explicit Shadows(MeshPainter& painter);

    /// Does nothing while the baked scenery and the sun stay as they are.
    void Bake(engine::Quat sun);
    void DrawMoving(const engine::MeshBatches& casters, const engine::Transform& camera, engine::Quat sun);
    /// Tells the surface shader, which is in use, where to look them up.
    void Apply(const Program& surface) const;

private:
    /// Depth as the sun sees it.
    struct Map {
        Map(Unit unit, int pixels);

        int pixels;
        GlTexture depth;
        GlFramebuffer target;
        engine::Mat4 worldToClip{1};
    };

    /// `seen` is what the map covers, along the sun's axes.
    void Draw(Map& map, const engine::MeshBatches& casters, engine::Quat sun, const engine::Bounds& seen);
    void BakeSun(engine::Scenery& scenery, engine::Quat sun);
    void BakeOcclusion(const engine::Scenery& scenery);

    MeshPainter& painter;
    Program program;
    Map baked;
    Map moving;
    GlTexture occlusion;
    engine::Bounds occlusionBounds;
    engine::Vec2 occlusionReach;  ///< Metres, for each channel.
    engine::Ref<engine::Scenery> bakedScenery;
    engine::Quat bakedSun;
};

}  // namespace platform
