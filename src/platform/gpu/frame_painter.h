#pragma once

#include "platform/gpu/flat_painter.h"
#include "platform/gpu/frame_target.h"
#include "platform/gpu/surface_shader.h"

namespace platform {

/// Draws the running world: the shadows, each camera in turn, then the flat things on the screen.
class FramePainter {
public:
    /// Needs a current OpenGL context, which must outlive it.
    FramePainter();

    FrameCost Draw();
    const FrameTarget& Target() const { return target; }

private:
    /// The cameras that will show, by rising depth: those under one that clears the screen are left out.
    void ChooseCameras();
    /// Draws `list`, which has been collected for `camera`.
    void DrawCamera(const engine::Camera& camera, const engine::Rect& area, const Shadows* shade);
    void DrawSky(const engine::Mat4& toClip);
    void DrawScreen(const engine::Rect& screen);

    FrameCost cost;
    FrameTarget target;
    MeshPainter meshes{cost};
    FlatPainter flats{cost};
    Shadows shadows{meshes};
    SurfaceShader surface;
    Program sky;
    GlVertexArray noVertices;

    engine::Daylight daylight;
    std::vector<const engine::Camera*> cameras;
    engine::DrawList list;
    engine::FlatList inWorld;
    engine::FlatList onScreen;
};

}  // namespace platform
