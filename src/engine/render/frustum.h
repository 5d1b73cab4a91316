#pragma once

#include <array>

#include "engine/math/shapes.h"

namespace engine {

/// The volume that a projection sees.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip) {
        const Mat4 rows = glm::transpose(worldToClip);
        for (int axis = 0; axis < 3; ++axis) {
            planes[2 * axis] = rows[3] + rows[axis];
            planes[2 * axis + 1] = rows[3] - rows[axis];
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
