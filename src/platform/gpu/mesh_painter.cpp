/*
 * Draws each batch as one instanced call, with the program and culling that the caller has set, so
 * shadows and visible surfaces share it. A mesh's vertices and indices are sent at its first use
 * and then kept. The instances of each batch pass through one common buffer.
 */
#include "platform/gpu/mesh_painter.h"

namespace platform {

using engine::MeshInstance;
using engine::MeshVertex;

void MeshPainter::Bind(const engine::Mesh& mesh) {
    GpuMesh& copy = meshes.Of(mesh);
    glBindVertexArray(copy.layout);
    // Later changes to a mesh that was already sent are not noticed.
    if (std::exchange(copy.uploaded, true)) return;

    // The layout remembers this binding, so it has to be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(mesh.indices).size_bytes(), mesh.indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    glBufferData(GL_ARRAY_BUFFER, std::span(mesh.vertices).size_bytes(), mesh.vertices.data(), GL_STATIC_DRAW);
    // Locations are given out in order: 0 to 2 for floats, 3 to 5 for bytes, and from 6 on for the
    // instance. The shaders' declarations must match.
    GLuint location = 0;
    for (const auto offset :
         {offsetof(MeshVertex, position), offsetof(MeshVertex, normal), offsetof(MeshVertex, patternPoint)}) {
        SetAttribute(location++, 3, GL_FLOAT, sizeof(MeshVertex), offset);
    }
    for (const auto offset :
         {offsetof(MeshVertex, color), offsetof(MeshVertex, accent), offsetof(MeshVertex, pattern)}) {
        SetAttribute(location++, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offset);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    // Cuts the instance into pieces of four floats. A matrix at location 6 fills 6 to 9.
    for (std::size_t offset = 0; offset < sizeof(MeshInstance); offset += sizeof(engine::Vec4)) {
        SetAttribute(location++, 4, GL_FLOAT, sizeof(MeshInstance), offset, 1);
    }
}

void MeshPainter::Draw(const engine::MeshBatches& batches) {
    for (const engine::MeshBatch& batch : batches.All()) {
        Bind(*batch.mesh);
        // A layout does not restore the array buffer, so it is bound for each batch.
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        glBufferData(GL_ARRAY_BUFFER, std::span(batch.instances).size_bytes(), batch.instances.data(), GL_STREAM_DRAW);
        // Mirroring turns a triangle's winding round, so the front side has to turn with it.
        glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
        const int count = static_cast<int>(batch.instances.size());
        glDrawElementsInstanced(GL_TRIANGLES, batch.mesh->TriangleCount() * 3, GL_UNSIGNED_INT, nullptr, count);
        cost.Add(batch.mesh->TriangleCount() * count);
    }
}

}  // namespace platform
