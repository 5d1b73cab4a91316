#pragma once

// Flat figures around the origin, each as the distance by which a point lies outside it.

#include "engine/math/vector.h"

namespace engine {

/// How much of a pixel that is `distance` outside a figure it covers, with an edge `softness` wide either way.
inline float Coverage(float distance, float softness) {
    return Clamp01(0.5f - distance / (2 * softness));
}

/// Turns a point into the first of `count` wedges, which lies along +y, and mirrors it to +x.
inline Vec2 FoldWedges(Vec2 p, int count) {
    const float wedge = 2 * kPi / count;
    const float turn = std::abs(Repeat(std::atan2(p.x, p.y) + wedge / 2, wedge) - wedge / 2);
    return Vec2(std::sin(turn), std::cos(turn)) * Length(p);
}

inline float StarDistance(Vec2 p, int points, float outer, float inner) {
    const Vec2 tip{0, outer};
    const Vec2 edge = Vec2(std::sin(kPi / points), std::cos(kPi / points)) * inner - tip;
    const Vec2 offset = FoldWedges(p, points) - tip;
    const float distance = Distance(offset, edge * Clamp01(Dot(offset, edge) / SqrLength(edge)));
    return std::copysign(distance, edge.x * offset.y - edge.y * offset.x);
}

/// Round petals whose centres are `reach` from the middle, which is filled.
inline float FlowerDistance(Vec2 p, int petals, float reach, float petalRadius) {
    return std::min(Distance(FoldWedges(p, petals), Vec2(0, reach)) - petalRadius, Length(p) - reach);
}

}  // namespace engine
