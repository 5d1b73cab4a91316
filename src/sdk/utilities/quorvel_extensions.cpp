/*
 * Implements stateless helpers for vectors, colours, rotations and transform trees. The value
 * helpers return a changed copy, while the transform helpers write straight to the objects they
 * are given.
 */
#include "sdk/utilities/quorvel_extensions.h"

#include "engine/core/log.h"
#include "engine/scene/type_info.h"

namespace QuorvelExtensions {

using namespace engine;

Vec3 RandomPoint(const Bounds& box) {
    Vec3 point;
    for (int axis = 0; axis < 3; ++axis) point[axis] = engine::Random::Range(box.min[axis], box.max[axis]);
    return point;
}

Vec3 GetVectorFromAngle(float angle) {
    return {std::cos(Radians(angle)), 0, std::sin(Radians(angle))};
}

float GetAngleFromVector(Vec3 direction) {
    direction = Normalized(direction);
    // The arc tangent lies between -180 and 180, so it is wrapped: (0, 0, -1) gives -90, which
    // becomes 270. Height plays no part.
    return Repeat(Degrees(std::atan2(direction.z, direction.x)), 360);
}

Vec3 Set(Vec3 vector, Axes axes) {
    return {axes.x.value_or(vector.x), axes.y.value_or(vector.y), axes.z.value_or(vector.z)};
}

Vec2 Set(Vec2 vector, Axes axes) {
    // Goes through the three-component form, so a given z has no effect.
    return Set(Vec3(vector, 0), axes);
}

Color Set(Color color, Channels channels) {
    const auto& [r, g, b, a] = channels;
    return {r.value_or(color.r), g.value_or(color.g), b.value_or(color.b), a.value_or(color.a)};
}

bool Approximately(Quat a, Quat b, float tolerance) {
    // A quaternion and its negative are the same rotation, hence the absolute value. Unit
    // rotations 90 degrees apart give 1 - 0.707, about 0.293.
    return 1 - std::abs(glm::dot(a, b)) < tolerance;
}

void Swap(Transform& transform, Transform& target, bool position, bool rotation) {
    if (position) {
        const Vec3 own = transform.Position();
        transform.SetPosition(target.Position());
        target.SetPosition(own);
    }
    if (rotation) {
        const Quat own = transform.Rotation();
        transform.SetRotation(target.Rotation());
        target.SetRotation(own);
    }
}

void CopyTransformRecursively(Transform& transform, const Transform& target) {
    transform.SetLocalPosition(target.LocalPosition());
    transform.SetLocalRotation(target.LocalRotation());
    // Stops at the shorter child list; surplus children on either side stay as they are.
    for (int i = 0; i < transform.ChildCount() && i < target.ChildCount(); ++i) {
        CopyTransformRecursively(transform.Child(i), target.Child(i));
    }
}

void SetLayerRecursively(Transform& transform, int layer) {
    transform.GetObject().SetLayer(layer);
    for (Transform* child : transform.Children()) SetLayerRecursively(*child, layer);
}

}  // namespace QuorvelExtensions
