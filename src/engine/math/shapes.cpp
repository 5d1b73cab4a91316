/*
 * Bounds a transformed box without visiting its corners: the absolute matrix columns, scaled by
 * the size, add up.
 */
#include "engine/math/shapes.h"

namespace engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // An empty box has infinite corners, whose sums would be NaN.
    if (IsEmpty()) return *this;
    Vec3 size;
    for (int axis = 0; axis < 3; ++axis) size += glm::abs(Vec3(matrix[axis])) * Size()[axis];
    return Around(matrix * Vec4(Center(), 1), size);
}

}  // namespace engine
