#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/tracked.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"

namespace engine {

using Bytes4 = std::array<std::uint8_t, 4>;

/// Each channel from 0 to 1 as a byte.
Bytes4 ToBytes(Color color);
/// Such a matrix turns clockwise triangles anticlockwise.
bool IsMirroring(const Mat4& matrix);

/// A vertex carries its whole surface, so that shapes of any look can share a draw.
struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec3 patternPoint;  ///< In repeats. The pattern lies on the plane of this space that the triangle is nearest to.
    Bytes4 color;
    Bytes4 accent;
    std::uint8_t pattern;
    std::uint8_t gloss;
    std::uint8_t glow;
    std::uint8_t painted;  ///< 255 where the renderer's paint multiplies the colour.
};

/// Triangles, clockwise from outside. The GPU side uploads them on first use, so they must not change after it.
struct Mesh : Tracked {
    bool IsEmpty() const { return indices.empty(); }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
    /// Adds a moved copy of `other`, with its painted vertices given `paint` for good if there is one.
    void Append(const Mesh& other, const Mat4& matrix, const Color* paint = nullptr);

    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;
};

enum class Detail {
    Fine,
    Coarse,  ///< For shadows and for what is far away.
    Close,   ///< For a small thing that fills the view: a weapon in the hand, a spider on the face.
};

/// Shapes as triangles, split by whether they hide what is behind them.
struct MeshPair {
    Mesh& For(bool isSeeThrough) { return isSeeThrough ? seeThrough : solid; }

    Mesh solid;
    Mesh seeThrough;
};

}  // namespace engine
