#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

struct ContourPoint {
    Vec2 position;
    Vec2 normal;
};

/// A flat line that is swept into a surface. It runs anticlockwise round the solid; a crease is a point given twice.
using Contour = std::vector<ContourPoint>;

enum class Ends { Open, Joined };

/// Adds `steps` pieces of a circle, between two angles in radians.
void AppendArc(Contour& contour, Vec2 center, float radius, float from, float to, int steps);

/// The line through `points`. Gentle bends are shaded smooth; sharp ones are creased, or if there is a `radius`,
/// rounded off in `steps` pieces.
Contour TraceContour(std::span<const Vec2> points, Ends ends, float radius, int steps);

/// Positive for an anticlockwise polygon.
float SignedArea(std::span<const Vec2> polygon);

bool Encloses(std::span<const Vec2> polygon, Vec2 point);

/// Cuts a simple anticlockwise polygon into triangles of its indices.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> polygon);

}  // namespace engine
