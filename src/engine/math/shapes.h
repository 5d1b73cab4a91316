/*
 * Value types for a ray, a 3D box and a 2D rectangle. A box can be built up from `Empty` through
 * `Include`; containment and overlap then compare against `min` and `max`, with the borders
 * counted as inside.
 */
#pragma once

#include "engine/math/vector.h"

namespace engine {

struct Ray {
    Vec3 origin;
    Vec3 direction = kForward;  ///< Of unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }
    /// Holds nothing, so that the first `Include` sets it.
    static Bounds Empty() { return {Vec3(kInfinity), Vec3(-kInfinity)}; }

    // One axis is enough, because `Empty` inverts the three together and `Include` sets them
    // together.
    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    // Clamping leaves a point unchanged just when it is already within the box.
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y &&
               min.z <= other.max.z && other.min.z <= max.z;
    }

    void Include(Vec3 point) { Include(Bounds{point, point}); }
    // Infinite corners lose each min and max, so including an empty box changes nothing.
    void Include(const Bounds& other) { *this = {glm::min(min, other.min), glm::max(max, other.max)}; }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    /// The box around this one once `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Center() const { return (min + max) / 2.0f; }
    Vec2 Size() const { return max - min; }
    bool Contains(Vec2 point) const { return glm::clamp(point, min, max) == point; }
    bool operator==(const Rect&) const = default;
};

}  // namespace engine
