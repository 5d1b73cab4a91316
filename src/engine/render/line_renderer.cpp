/*
 * Turns a row of points into a flat band of triangles facing the eye, or facing up when level.
 * Lines get their points from content or code, while trails record their own in `LateUpdate`,
 * newest first, so the end width and colour fall on the oldest point. Both share
 * `Ribbon::AppendTo`, which only reads the points.
 */
#include "engine/render/line_renderer.h"

#include "engine/core/time.h"
#include "engine/render/particle_sheet.h"
#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(LineRenderer);
ENGINE_TYPE(TrailRenderer);

void Ribbon::Describe(Type<Ribbon>& type) {
    type.Field("width", &Ribbon::width)
        .Field("color", &Ribbon::color)
        .Field("endWidth", &Ribbon::endWidth)
        .Field("endColor", &Ribbon::endColor)
        .Field("additive", &Ribbon::additive)
        .Field("level", &Ribbon::level)
        .Field("lift", &Ribbon::lift);
}

void Ribbon::AppendTo(std::vector<FlatVertex>& vertices, Vec3 eye) const {
    const int count = static_cast<int>(positions.size());
    // Indices past either end give the end point itself, so a missing neighbour adds no distance.
    // The lift comes after the transform, so it is upwards in the world however the object is
    // turned.
    const auto point = [&](int index) {
        const Vec3 position = positions[std::clamp(index, 0, count - 1)];
        return (local ? GetTransform().TransformPoint(position) : position) + kUp * lift;
    };
    float length = 0;
    for (int i = 1; i < count; ++i) length += Distance(point(i - 1), point(i));

    // A line across the disc gives the band smooth edges.
    const Rect disc = SpriteArea(ParticleSprite::Disc);
    FlatVertex lastLeft, lastRight;
    float covered = 0;
    // A zero length, from a lone point or coinciding ones, draws nothing and would otherwise be
    // divided by. For points at 0, 1 and 4 metres the middle one is at 1/4, so a width going from
    // 0.1 to 0 is 0.075 there.
    for (int i = 0; i < count && length > 0; ++i) {
        const Vec3 here = point(i);
        covered += Distance(point(i - 1), here);
        const Vec3 heading = Normalized(point(i + 1) - here) + Normalized(here - point(i - 1));
        const Vec3 side = Normalized(Cross(heading, level ? kUp : eye - here)) *
                          (Mix(width, endWidth.value_or(width), covered / length) / 2);
        const Color tint = Mix(color, endColor.value_or(color), covered / length);
        const FlatVertex left{here - side, {disc.min.x, disc.Center().y}, tint};
        const FlatVertex right{here + side, {disc.max.x, disc.Center().y}, tint};
        // Two triangles join this pair of edge points to the last, so neighbouring pieces share
        // corners and leave no gap at a bend.
        if (i > 0) vertices.insert(vertices.end(), {lastLeft, lastRight, right, lastLeft, right, left});
        lastLeft = left;
        lastRight = right;
    }
}

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Ribbon>().Field("positions", &LineRenderer::positions).Field("local", &LineRenderer::local);
}

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    type.Base<Ribbon>().Field("time", &TrailRenderer::time).Operation("Clear", &TrailRenderer::Clear);
}

// Both lists must change together, since a point and its birth share an index.
void TrailRenderer::Clear() {
    positions.clear();
    births.clear();
}

void TrailRenderer::LateUpdate() {
    // The oldest point is at the back, so expiry can stop at the first one young enough.
    while (!births.empty() && Time::Now() - births.back() > time) {
        births.pop_back();
        positions.pop_back();
    }
    const Vec3 here = GetTransform().Position();
    // Standing still adds no point, but those already there go on ageing, so the trail shrinks up
    // to its object.
    if (!positions.empty() && positions.front() == here) return;
    positions.insert(positions.begin(), here);
    births.insert(births.begin(), Time::Now());
}

}  // namespace engine
