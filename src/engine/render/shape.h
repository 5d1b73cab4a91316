#pragma once

#include <optional>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/patterns.h"

namespace engine {

class Data;

/// How a shape looks.
struct Surface {
    std::optional<Color> color;  ///< Without one, it takes its renderer's paint.
    float shade = 1;             ///< Multiplies either.
    Pattern pattern = Pattern::None;
    Color accent{1, 1, 1, 0.3f};  ///< The pattern's figure, laid over the colour.
    Vec2 tile{1};                 ///< Metres to one repeat, across and up.
    float gloss = 0.2f;
    float glow = 0;  ///< At 1 it shows its colour whatever the light.
};

/// One solid of a model. Round ones stand along y; all are centred but lathes and prisms, which lie as drawn.
struct Shape {
    enum class Kind { Box, Sphere, Capsule, Cone, Torus, Lathe, Prism };

    /// Before `matrix`.
    Bounds LocalBounds() const;
    Bounds GetBounds() const { return LocalBounds().Transformed(matrix); }
    /// How `matrix` stretches each of its axes.
    Vec3 Scale() const { return {Length(Vec3(matrix[0])), Length(Vec3(matrix[1])), Length(Vec3(matrix[2]))}; }
    bool IsSeeThrough() const { return surface.color && surface.color->a < 1; }
    void Tessellate(Detail detail, Mesh& mesh) const;

    Kind kind = Kind::Box;
    /// A box's or a sphere's extents; a capsule's or a cone's bottom diameter, height and top diameter; a torus's
    /// diameter and thickness; a prism's depth in z.
    Vec3 size{1};
    std::vector<Vec2> outline;  ///< A lathe's (radius, y) from the bottom up, or a prism's (x, y).
    float round = 0;            ///< The radius of its edges.
    float arc = 360;            ///< Degrees that a round one goes about y, from +x towards +z.
    int sides = 0;              ///< Around a round one; 0 chooses by its size.
    Mat4 matrix{1};
    Surface surface;
    bool solid = false;  ///< `ShapeColliders` makes a collider of it.
    bool wall = false;   ///< A later cut makes a hole in it.
};

struct Blueprint {
    std::vector<Shape> shapes;
    std::vector<Bounds> cuts;  ///< The holes that have been made in its walls.
};

/// Reads a model's list of shapes, unfolding its groups, mirrors and repeats. docs/picture.md gives the notation.
Blueprint ReadShapes(const Data& list);

}  // namespace engine
