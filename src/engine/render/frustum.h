#pragma once

#include <array>

#include "engine/math/shapes.h"

namespace engine {

/// The volume that a projection sees.
class Frustum {
public:
    Frustum() = default;
    /// Through `part` of the picture, which runs from -1 to 1.
    explicit Frustum(const Mat4& worldToClip, const Rect& part = {Vec2(-1), Vec2(1)}) {
        const Mat4 rows = glm::transpose(worldToClip);
        const Vec3 min(part.min, -1), max(part.max, 1);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = rows[axis] - rows[3] * min[axis];
            planes[2 * axis + 1] = rows[3] * max[axis] - rows[axis];
        }
    }

    /// May also be true for a box just outside a corner.
    bool Touches(const Bounds& box) const {
        const Vec3 center = box.Center();
        const Vec3 half = box.Size() / 2.0f;
        return std::ranges::all_of(planes, [&](const Vec4& plane) {
            return Dot(Vec3(plane), center) + plane.w + Dot(glm::abs(Vec3(plane)), half) >= 0;
        });
    }

private:
    std::array<Vec4, 6> planes;  ///< Facing inwards.
};

}  // namespace engine
