/*
 * Builds the outlines that are swept into surfaces, and tests, measures and triangulates flat
 * polygons. `TraceContour` hands each point and its neighbours to `AppendCorner`, which decides
 * between a smooth, creased or rounded bend. `Triangulate` cuts off one ear at a time. Nearly all
 * of it rests on `Wedge` and on anticlockwise order, which puts the outside on the right of the
 * heading.
 */
#include "engine/render/contour.h"

#include <numeric>

namespace engine {
namespace {

constexpr float kGentlestCrease = 0.75f;  ///< The cosine of about 40 degrees.

Vec2 Outward(Vec2 heading) {
    return {heading.y, -heading.x};
}

// Positive when `b` points anticlockwise of `a`; its size is twice the area of the triangle they
// span.
float Wedge(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

void AppendCorner(Contour& contour, Vec2 before, Vec2 corner, Vec2 after, float radius, int steps) {
    const Vec2 in = Normalized(corner - before);
    const Vec2 out = Normalized(after - corner);
    // At the end of an open line the missing neighbour is the corner itself, so it gets a single
    // point.
    if (before == corner || after == corner || Dot(in, out) > kGentlestCrease) {
        contour.push_back({corner, Outward(Normalized(in + out))});
        return;
    }
    // Taking at most half of each side keeps the curves of neighbouring corners from overlapping.
    const float reach = steps > 0 ? std::min({radius, Distance(before, corner) / 2, Distance(corner, after) / 2}) : 0;
    // Without a reach, the one piece has no length: its two ends share the corner but carry the
    // normals of the two sides, which makes the crease.
    const int pieces = reach > 0 ? steps : 1;
    for (int i = 0; i <= pieces; ++i) {
        const float t = static_cast<float>(i) / pieces;
        // A quadratic curve with the corner as its control point. It starts `reach` before the
        // corner, ends `reach` after it, and meets both sides without a kink.
        contour.push_back(
            {corner + (out * Square(t) - in * Square(1 - t)) * reach, Outward(Normalized(Mix(in, out, t)))});
    }
}

bool IsEar(std::span<const Vec2> polygon, std::span<const int> left, const std::array<int, 3>& ear) {
    const Vec2 a = polygon[ear[0]], b = polygon[ear[1]], c = polygon[ear[2]];
    // A straight corner counts as an ear. A point on the cut from `c` to `a` blocks it, but one on
    // the other two edges, or in the same place as a corner, does not.
    return Wedge(b - a, c - b) >= 0 && std::ranges::none_of(left, [&](int index) {
               const Vec2 p = polygon[index];
               return p != a && p != b && p != c && Wedge(b - a, p - a) > 0 && Wedge(c - b, p - b) > 0 &&
                      Wedge(a - c, p - c) >= 0;
           });
}

}  // namespace

// Gives `steps` + 1 points, both ends included, so `steps` must be at least 1.
void AppendArc(Contour& contour, Vec2 center, float radius, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const float angle = Mix(from, to, static_cast<float>(i) / steps);
        const Vec2 normal{std::cos(angle), std::sin(angle)};
        contour.push_back({center + normal * radius, normal});
    }
}

Contour TraceContour(std::span<const Vec2> points, Ends ends, float radius, int steps) {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) {
        // With 4 joined points, -1 becomes 3 and 4 becomes 0; an open line repeats its end point
        // instead.
        return points[ends == Ends::Joined ? (i + count) % count : std::clamp(i, 0, count - 1)];
    };
    Contour contour;
    for (int i = 0; i < count; ++i) AppendCorner(contour, at(i - 1), at(i), at(i + 1), radius, steps);
    // The first point carries the normal of the side that arrives there, so it also suits the end
    // of the closing piece.
    if (ends == Ends::Joined) contour.push_back(contour.front());
    return contour;
}

float SignedArea(std::span<const Vec2> polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) twice += Wedge(polygon[i], polygon[(i + 1) % polygon.size()]);
    return twice / 2;
}

bool Encloses(std::span<const Vec2> polygon, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i] - point, b = polygon[(i + 1) % polygon.size()] - point;
        // Counts the edges that cross the level line to the right of the point; an odd number
        // means inside. Treating a height of 0 as below counts a corner on that line once where
        // the outline passes through it.
        if ((a.y > 0) != (b.y > 0) && (Wedge(a, b) > 0) == (b.y > 0)) inside = !inside;
    }
    return inside;
}

// A polygon of n corners gives n - 2 triangles; one that crosses itself gives those cut before the
// search got stuck.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> polygon) {
    std::vector<int> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    // A whole round without an ear means that the polygon crosses itself.
    for (std::size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++i) {
        i %= left.size();
        const std::array ear{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
        if (IsEar(polygon, left, ear)) {
            triangles.push_back(ear);
            // The next corner slides into place `i` and the loop then steps past it, which spreads
            // the cuts round the polygon. A square gives {3, 0, 1}, then {1, 2, 3}.
            left.erase(left.begin() + i);
            misses = 0;
        } else {
            ++misses;
        }
    }
    return triangles;
}

}  // namespace engine
