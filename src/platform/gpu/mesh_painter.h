/*
 * Pairs each mesh with a GPU copy made at its first use, and counts the drawing in a record that
 * the caller owns.
 */
#pragma once

#include "engine/render/draw_list.h"
#include "platform/display.h"
#include "platform/gpu/gl.h"
#include "platform/gpu/uploads.h"

namespace platform {

/// Draws batches of meshes with whatever program is in use.
class MeshPainter {
public:
    explicit MeshPainter(FrameCost& cost) : cost(cost) {}

    void Draw(const engine::MeshBatches& batches);
    void DropOrphans() { meshes.DropOrphans(); }

private:
    struct GpuMesh {
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
        bool uploaded = false;
    };

    void Bind(const engine::Mesh& mesh);

    FrameCost& cost;
    // Each mesh's layout refers to this one buffer.
    GlBuffer instances;
    Uploads<engine::Mesh, GpuMesh> meshes;
};

}  // namespace platform
