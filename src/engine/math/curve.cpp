/*
 * Interpolates smoothly between keys or points, with Hermite pieces for both. Curve finds the two
 * keys around a time and derives their slopes on the spot. Spline measures its length in short
 * straight pieces when built; At then turns a share of that length into a position along the
 * spans, which Sample evaluates.
 */
#include "engine/math/curve.h"

namespace engine {

namespace {

/// The slope at a key: the harmonic mean of its two sides, which keeps a rising run of keys rising.
float SlopeAt(const std::vector<Vec2>& keys, std::size_t index) {
    const auto after = [&](std::size_t i) {
        const Vec2 step = keys[i + 1] - keys[i];
        // Two keys at the same time count as level, which avoids a division by zero.
        return step.x > 0 ? step.y / step.x : 0;
    };
    if (index == 0) return after(0);
    if (index + 1 == keys.size()) return after(index - 1);
    const float left = after(index - 1);
    const float right = after(index);
    // Slopes of 1 and 3 give 1.5. Where the sides differ in sign or one is level, the slope is 0.
    return left * right > 0 ? 2 * left * right / (left + right) : 0;
}

// Slopes are per whole span, as t runs from 0 to 1; callers with other units must scale them
// first.
template <class T>
T Hermite(T from, T fromSlope, T to, T toSlope, float t) {
    const float rest = 1 - t;
    return (from * (1 + 2 * t) + fromSlope * t) * (rest * rest) + (to * (1 + 2 * rest) - toSlope * rest) * (t * t);
}

}  // namespace

float Curve::Evaluate(float time) const {
    if (keys.empty()) return time;
    // Written as a negation so that a NaN time also gets the first value.
    if (!(time > keys.front().x)) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;
    // The time now lies strictly between the first and last key, so the search stops within the
    // list and the span found is longer than zero.
    std::size_t next = 1;
    while (keys[next].x <= time) ++next;
    const Vec2 from = keys[next - 1];
    const float span = keys[next].x - from.x;
    return Hermite(from.y, SlopeAt(keys, next - 1) * span, keys[next].y, SlopeAt(keys, next) * span,
                   (time - from.x) / span);
}

Spline::Spline(std::vector<Vec3> through, int piecesPerSpan)
    : points(std::move(through)), resolution(std::max(piecesPerSpan, 1)) {
    if (points.size() < 2) return;
    distances.push_back(0);
    Vec3 last = points.front();
    // Three points at resolution 10 make 20 pieces, and so 21 distances.
    for (int piece = 1; piece <= resolution * (std::ssize(points) - 1); ++piece) {
        const Vec3 point = Sample(static_cast<float>(piece) / resolution);
        distances.push_back(distances.back() + Distance(last, point));
        last = point;
    }
}

Vec3 Spline::At(float fraction) const {
    if (points.empty()) return {};
    const float distance = Clamp01(fraction) * Length();
    // The first distance is 0 and so never greater, which makes next[-1] valid. Pieces of no
    // length are skipped.
    const auto next = std::ranges::upper_bound(distances, distance);
    if (next == distances.end()) return points.back();
    // Halfway through the piece after the 14th is 14.5, or span position 1.45 at resolution 10.
    const float piece = (next - distances.begin() - 1) + InverseLerp(next[-1], *next, distance);
    return Sample(piece / resolution);
}

Vec3 Spline::Sample(float span) const {
    const int last = static_cast<int>(points.size()) - 1;
    // The very end belongs to the last span with t = 1, since no span starts at the last point.
    const int index = std::min(static_cast<int>(span), last - 1);
    // An end point stands in for its own missing neighbour.
    const auto slope = [&](int i) { return (points[std::min(i + 1, last)] - points[std::max(i - 1, 0)]) / 2.0f; };
    return Hermite(points[index], slope(index), points[index + 1], slope(index + 1), span - index);
}

}  // namespace engine
