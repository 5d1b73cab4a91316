/*
 * Joins meshes into one by moving vertices, shifting indices and restoring the winding where the
 * matrix mirrors, with colours rounded to bytes.
 */
#include "engine/render/mesh.h"

#include <glm/matrix.hpp>

namespace engine {

Bytes4 ToBytes(Color color) {
    // Adding a half rounds to the nearest byte: 0.5 becomes 128.
    const auto byte = [](float value) { return static_cast<std::uint8_t>(Clamp01(value) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

bool IsMirroring(const Mat4& matrix) {
    // This is the determinant's sign, negative when the axes change handedness.
    return Dot(Cross(matrix[0], matrix[1]), Vec3(matrix[2])) < 0;
}

void Mesh::Append(const Mesh& other, const Mat4& matrix, const Color* paint) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    // The inverse transpose keeps normals perpendicular to their surfaces under uneven scale. It
    // needs a matrix that can be inverted, so no axis may be scaled to zero.
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (MeshVertex vertex : other.vertices) {
        vertex.position = matrix * Vec4(vertex.position, 1);
        vertex.normal = Normalized(turnNormal * vertex.normal);
        if (paint && vertex.painted) {
            const auto [r, g, b, a] = vertex.color;
            vertex.color = ToBytes(Color::Bytes(r, g, b, a) * paint->WithAlpha(1));
            // The paint is now part of the colour, so a renderer's paint must not multiply it
            // again.
            vertex.painted = 0;
        }
        vertices.push_back(vertex);
    }
    const std::size_t firstIndex = indices.size();
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
    // Reversing the whole added range flips each triangle's winding and keeps its three indices
    // together.
    if (IsMirroring(matrix)) std::reverse(indices.begin() + firstIndex, indices.end());
}

}  // namespace engine
