#pragma once

#include <optional>
#include <span>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"

namespace engine {

/// Where a ray or a cast box has met a collider.
struct RaycastHit {
    /// The body's transform, or the collider's when it has no body.
    Transform& GetTransform() const { return rigidbody ? rigidbody->GetTransform() : collider->GetTransform(); }

    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Whether a query sees trigger colliders.
enum class Triggers { Hit, Ignore };

/// Queries see the enabled colliders where their transforms are now. None allocates; those that find many fill the
/// front of the caller's buffer, nearest first, and return that part.
namespace Physics {

Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// A ray never hits a collider that it starts inside.
std::optional<RaycastHit> Raycast(const Ray& ray, float length = kInfinity, LayerMask layers = kQueriedLayers,
                                  Triggers triggers = Triggers::Hit);
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers = kQueriedLayers,
                                   Triggers triggers = Triggers::Hit);
std::span<RaycastHit> RaycastAll(const Ray& ray, std::span<RaycastHit> buffer, float length = kInfinity,
                                 LayerMask layers = kQueriedLayers, Triggers triggers = Triggers::Hit);

/// Moves a box from the ray's origin along it. What the box overlaps from the start is hit at distance 0.
std::span<RaycastHit> BoxCastAll(const Ray& ray, Vec3 halfExtents, Quat rotation, std::span<RaycastHit> buffer,
                                 float length, LayerMask layers = kQueriedLayers, Triggers triggers = Triggers::Hit);

std::span<Collider*> OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer,
                                   LayerMask layers = kQueriedLayers, Triggers triggers = Triggers::Hit);

}  // namespace Physics
}  // namespace engine
