/*
 * Draws an image as textured quads from the atlas when it has a sprite, and otherwise as a stack
 * of rounded rectangles. The panel is painted from back to front: shadow, lip, face, gloss,
 * outline. Each layer covers the edges of those before it, so their order matters.
 */
#include "engine/widgets/image.h"

#include "engine/scene/describe.h"
#include "engine/widgets/atlas.h"
#include "engine/widgets/painter.h"

namespace engine {
namespace {

constexpr float kLipDepth = 0.6f;
constexpr Color kShadowColor{0.1f, 0.04f, 0.2f, 0.4f};

/// Darker and richer, as paint looks in the shade.
Color Deepen(Color color, float amount) {
    // The power lowers weak channels by a larger share than strong ones, which enriches the
    // colour. With an amount of 0.6, a value of 0.5 becomes about 0.33 * 0.76 = 0.25.
    const auto channel = [&](float value) { return std::pow(value, 1 + amount) * (1 - 0.4f * amount); };
    return {channel(color.r), channel(color.g), channel(color.b), color.a};
}

// A negative amount grows the area, as the shadow needs.
Rect Shrink(const Rect& area, float by) {
    return {area.min + by, area.max - by};
}

/// The part between two shares of its width.
Rect Columns(const Rect& area, float from, float to) {
    return {{Mix(area.min.x, area.max.x, from), area.min.y}, {Mix(area.min.x, area.max.x, to), area.max.y}};
}

}  // namespace

ENGINE_TYPE(Image);

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("slice", &Image::slice)
        .Field("fill", &Image::fill)
        .Field("radius", &Image::radius)
        .Field("outline", &Image::outline)
        .Field("outlineColor", &Image::outlineColor)
        .Field("shade", &Image::shade)
        .Field("lip", &Image::lip)
        .Field("gloss", &Image::gloss)
        .Field("shadow", &Image::shadow);
}

void Image::Paint(Painter& painter, const Rect& area) const {
    // An empty area has to stop here, because the sprite's scales are divided by below.
    if (fill <= 0 || area.Size().x <= 0 || area.Size().y <= 0) return;
    if (sprite) {
        PaintSprite(painter, area);
    } else {
        // The panel is narrowed before it is painted, so a part-filled bar still has a rounded
        // right end; a sprite is cut off instead.
        PaintPanel(painter, Columns(area, 0, fill));
    }
}

void Image::PaintSprite(Painter& painter, Rect area) const {
    const Vec2 scales = area.Size() / sprite->Size();
    // The largest size with the sprite's proportions that fits: 100 by 50 in a square of 200 gives
    // 200 by 100.
    const Vec2 fitted = sprite->Size() * std::min(scales.x, scales.y);
    // A sliced sprite keeps the whole area, since its middle is meant to stretch.
    if (preserveAspect && slice == 0) area = {area.Center() - fitted / 2.0f, area.Center() + fitted / 2.0f};
    const Rect uv = Atlas::Current().Picture(*sprite, fitted * painter.brush.density).uv;

    if (slice > 0) {
        // Turns the end's width into a share of the area. A sprite of 100 by 50 in 400 by 50,
        // sliced at 0.25, has ends 25 wide, a share of 0.0625.
        const float end = slice * fitted.x / area.Size().x;
        painter.Quad(Columns(area, 0, end), Columns(uv, 0, slice), GetColor());
        painter.Quad(Columns(area, end, 1 - end), Columns(uv, slice, 1 - slice), GetColor());
        painter.Quad(Columns(area, 1 - end, 1), Columns(uv, 1 - slice, 1), GetColor());
    } else {
        // Area and uv are cut at the same share, so the picture is cropped and not squeezed.
        painter.Quad(Columns(area, 0, fill), Columns(uv, 0, fill), GetColor());
    }
}

void Image::PaintPanel(Painter& painter, Rect area) const {
    const Color paint = GetColor();
    // Gives the other layers the panel's own alpha as well, so that they fade along with it.
    const auto faded = [&](Color other) { return other.WithAlpha(other.a * paint.a); };
    if (shadow > 0) {
        // Moved down and grown by the same length, the shadow ends level with the panel's top. For
        // a shadow of 6 it reaches 6 out at the sides and 12 below.
        const Rect cast = Shrink({area.min - Vec2(0, shadow), area.max - Vec2(0, shadow)}, -shadow);
        painter.RoundedRect(cast, {.radius = radius + 2 * shadow, .softness = 2 * shadow}, faded(kShadowColor));
    }

    // The body ends under the middle of the outline, so that neither a seam nor a fringe shows.
    Rect face = Shrink(area, outline / 2);
    // The radius shrinks with the inset, so the face's curve stays concentric with the outline.
    const float faceRadius = radius - outline / 2;
    if (lip > 0) {
        painter.RoundedRect(face, {faceRadius}, Deepen(paint, kLipDepth));
        // With an outline of 4 and a lip of 6, the body starts at 2 and the face at 10. The
        // outline covers up to 4, which leaves exactly 6 of the lip in view.
        face.min.y += outline / 2 + lip;
    }
    painter.RoundedRect(face, {faceRadius}, {Deepen(paint, shade), paint});

    if (gloss > 0) {
        // Half the outline is added because it overlaps the face by that much. The rest is 7 for a
        // face 100 high, and stops growing at 8.
        const float margin = outline / 2 + std::min(face.Size().y * 0.07f, 8.0f);
        const Rect shine{{face.min.x + margin, face.Center().y}, face.max - margin};
        painter.RoundedRect(shine, {faceRadius - margin},
                            {faded(kWhite.WithAlpha(gloss / 4)), faded(kWhite.WithAlpha(gloss))});
    }
    if (outline > 0) painter.RoundedRect(area, {.radius = radius, .ring = outline}, faded(outlineColor));
}

}  // namespace engine
