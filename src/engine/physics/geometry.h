#pragma once

#include <array>
#include <optional>

#include "engine/math/rotation.h"
#include "engine/math/shapes.h"

namespace engine {

/// A box, and everything within `radius` of it. A sphere's box is a point, and a capsule's a line along y.
struct Volume {
    bool IsRound() const { return half.x == 0 && half.z == 0; }
    Vec3 ToLocal(Vec3 point) const { return Inverse(rotation) * (point - center); }
    Vec3 ToWorld(Vec3 local) const { return center + rotation * local; }
    Bounds GetBounds() const;

    Vec3 center;
    Quat rotation;
    Vec3 half;
    float radius = 0;
};

/// Clockwise from the front.
using Triangle = std::array<Vec3, 3>;

/// Zero for a triangle without area.
Vec3 FaceNormal(const Triangle& triangle);

/// Where a moving or a resting shape is nearest to another.
struct Touch {
    Vec3 point;          ///< On the other shape.
    Vec3 normal;         ///< Away from the other shape.
    float distance = 0;  ///< The gap between them, negative where they overlap; for a cast, the way travelled.
};

// Exact tests against one convex piece, which is a `Volume` or a `Triangle`.

/// The point itself when it is inside.
Vec3 ClosestPoint(const Volume& piece, Vec3 point);
Vec3 ClosestPoint(const Triangle& piece, Vec3 point);

/// Nothing for a ray that starts inside a volume, or behind a triangle.
std::optional<Touch> Cast(const Ray& ray, float length, const Volume& piece);
std::optional<Touch> Cast(const Ray& ray, float length, const Triangle& piece);

/// Between two sharp shapes the gap is measured along the best separating axis, so it may be less than the true one.
template <class Piece>
Touch Gap(const Volume& volume, const Piece& piece);

/// Moves `volume` until it is `margin` from the piece. It is never stopped by a piece that it is moving away from.
template <class Piece>
std::optional<Touch> Sweep(Volume volume, Vec3 direction, float length, float margin, const Piece& piece);

/// Keeps the nearer of the two in `best`.
inline void KeepNearer(std::optional<Touch>& best, const std::optional<Touch>& candidate) {
    if (candidate && (!best || candidate->distance < best->distance)) best = candidate;
}

}  // namespace engine
