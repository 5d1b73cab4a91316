#pragma once

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/lighting.h"
#include "platform/gpu/shadows.h"

namespace platform {

/// The one program that lights every model, with the patterns that it lays on them.
class SurfaceShader {
public:
    SurfaceShader();

    /// Sets it up for a camera whose picture is `size` pixels. Without `shadows`, nothing is in shade.
    void Use(const engine::Camera& camera, engine::Vec2 size, const engine::Daylight& daylight, const Shadows* shadows);

    /// Takes it up again as it was set, after another program.
    void Resume() const { program.Use(); }

private:
    void UploadPatterns();
    void SetLamps(const engine::Frustum& view, engine::Vec3 eye);

    Program program;
    GlTexture patterns;
    std::vector<const engine::Light*> lamps;
};

}  // namespace platform
