#pragma once

#include <span>

#include "engine/render/flat.h"
#include "platform/display.h"
#include "platform/gpu/gl.h"
#include "platform/gpu/uploads.h"

namespace platform {

/// Draws unlit, blended triangles: widgets, text and particles.
class FlatPainter {
public:
    explicit FlatPainter(FrameCost& cost);

    /// Before `Draw`, and again after anything else has drawn. Depth is tested or not as the caller left it.
    void Begin(const engine::Mat4& toClip);
    /// No texture is plain white.
    void Draw(std::span<const engine::FlatVertex> vertices, const engine::Texture* texture, bool additive);
    void DropOrphans() { textures.DropOrphans(); }

private:
    struct GpuTexture {
        GlTexture name;
        std::optional<int> revision;
    };

    void Bind(const engine::Texture& texture);

    FrameCost& cost;
    Program program;
    GlVertexArray layout;
    GlBuffer buffer;
    engine::Texture white;
    Uploads<engine::Texture, GpuTexture> textures;
};

}  // namespace platform
