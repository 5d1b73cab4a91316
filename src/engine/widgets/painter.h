#pragma once

#include <span>

#include "engine/render/flat.h"

namespace engine {

/// A colour that changes from the bottom of a shape to its top.
struct Gradient {
    Gradient(Color color) : bottom(color), top(color) {}
    Gradient(Color bottom, Color top) : bottom(bottom), top(top) {}

    Color bottom;
    Color top;
};

/// Turns shapes in a widget's own space into triangles, in as few batches as their order allows.
class Painter {
public:
    /// How what follows is placed and coloured.
    struct Brush {
        Mat4 toOutput{1};   ///< To screen pixels, or to the world.
        float density = 1;  ///< How many texels a unit should get.
        Color tint;
        std::optional<Rect> clip;
    };

    /// Lengths are in the painter's units.
    struct Rounding {
        float radius = 0;
        float ring = 0;      ///< Only an edge of this width is drawn.
        float softness = 0;  ///< The edge fades in over this width.
    };

    explicit Painter(FlatList& list) : list(list) {}

    /// `uv` is of the atlas.
    void Quad(const Rect& area, const Rect& uv, const Gradient& color);
    void RoundedRect(const Rect& area, Rounding rounding, const Gradient& color);
    void Triangles(std::span<const FlatVertex> vertices, const Texture& texture, bool additive);
    void Inset(const Camera& camera, const Rect& area);

    Brush brush;

private:
    FlatBatch& BatchFor(const Texture& texture, bool additive);
    FlatVertex Place(Vec3 position, Vec2 uv, Color color) const;

    FlatList& list;
};

}  // namespace engine
