/*
 * Builds the triangles of widget shapes and appends them to a `FlatList` that it does not own.
 * Plain and rounded rectangles both end in `Quad`, which samples the current atlas, while
 * `Triangles` is given its texture. Vertices pass through `Place` for the transform and tint of
 * `brush`, and batches take its clip, so the brush must be set before the shape is drawn.
 */
#include "engine/widgets/painter.h"

#include "engine/render/camera.h"
#include "engine/widgets/atlas.h"

namespace engine {

void Painter::Quad(const Rect& area, const Rect& uv, const Gradient& color) {
    // `RoundedRect` counts on this: a 100 by 40 box with radius 20 has a middle row of no height,
    // which is dropped here.
    if (area.min.x >= area.max.x || area.min.y >= area.max.y) return;
    const FlatVertex a = Place({area.min, 0}, uv.min, color.bottom);
    const FlatVertex b = Place({area.max.x, area.min.y, 0}, {uv.max.x, uv.min.y}, color.bottom);
    const FlatVertex c = Place({area.max, 0}, uv.max, color.top);
    const FlatVertex d = Place({area.min.x, area.max.y, 0}, {uv.min.x, uv.max.y}, color.top);
    auto& vertices = BatchFor(Atlas::Current().GetTexture(), false).vertices;
    vertices.insert(vertices.end(), {a, b, c, a, c, d});
}

void Painter::RoundedRect(const Rect& area, Rounding rounding, const Gradient& color) {
    const Vec2 size = area.Size();
    if (size.x <= 0 || size.y <= 0) return;
    // The radius is at least the ring's width, and at most half the shorter side so that opposite
    // corners don't overlap. A ring of 6 with radius 0 gets radius 6.
    const float radius = std::min(std::max(rounding.radius, rounding.ring), std::min(size.x, size.y) / 2);
    Atlas& atlas = Atlas::Current();
    if (radius <= 0) {
        Quad(area, {atlas.White(), atlas.White()}, color);
        return;
    }

    // Nine quads from one quarter disc: mirrored at the corners, and stretched between them.
    const Atlas::Cell& corner =
        atlas.Corner(radius * brush.density, rounding.ring / radius, rounding.softness / radius);
    // The cell is measured in radii, so this is how far the corner's picture extends from the
    // centre of its arc, in the painter's units.
    const Vec2 reach = corner.area.max * radius;
    const Vec2 stops[] = {area.min + radius - reach, area.min + radius, area.max - radius, area.max - radius + reach};
    // The outer uv comes first, then the inner one twice, then the outer again. The equal pair in
    // the middle stretches one line of texels, and the reversed order mirrors the far corners.
    const Vec2 uvs[] = {corner.uv.max, corner.uv.min, corner.uv.min, corner.uv.max};
    // The gradient spans the whole shape and not each quad: with height 100, radius 20 and a reach
    // of 20, the rows get 0, 0.2, 0.8 and 1 of the way to the top colour.
    const auto colorAt = [&](int row) { return Lerp(color.bottom, color.top, (stops[row].y - area.min.y) / size.y); };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && rounding.ring > 0) continue;
            Quad({{stops[x].x, stops[y].y}, {stops[x + 1].x, stops[y + 1].y}},
                 {{uvs[x].x, uvs[y].y}, {uvs[x + 1].x, uvs[y + 1].y}}, {colorAt(y), colorAt(y + 1)});
        }
    }
}

void Painter::Triangles(std::span<const FlatVertex> vertices, const Texture& texture, bool additive) {
    if (vertices.empty()) return;
    FlatBatch& batch = BatchFor(texture, additive);
    for (const FlatVertex& vertex : vertices) batch.vertices.push_back(Place(vertex.position, vertex.uv, vertex.color));
}

void Painter::Inset(const Camera& camera, const Rect& area) {
    const Rect pixels{brush.toOutput * Vec4(area.min, 0, 1), brush.toOutput * Vec4(area.max, 0, 1)};
    if (pixels.Size().x < 1 || pixels.Size().y < 1) return;
    FlatBatch& batch = list.Add();
    batch.clip = brush.clip;
    batch.inset = CameraInset{camera, pixels};
}

// Looks at the last batch alone. Joining an earlier one would draw the shape beneath whatever was
// added in between.
FlatBatch& Painter::BatchFor(const Texture& texture, bool additive) {
    if (!list.Batches().empty()) {
        FlatBatch& last = list.Batches().back();
        if (last.texture == &texture && last.additive == additive && last.clip == brush.clip) return last;
    }
    FlatBatch& batch = list.Add();
    batch.texture = texture;
    batch.additive = additive;
    batch.clip = brush.clip;
    return batch;
}

FlatVertex Painter::Place(Vec3 position, Vec2 uv, Color color) const {
    return {brush.toOutput * Vec4(position, 1), uv, color * brush.tint};
}

}  // namespace engine
