/*
 * A pickup lies under physics until the trigger makes it home in on the player, and on arrival it
 * takes effect and goes back to the pool.
 */
#include "gameplay/flow/pickups/pickup.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "sdk/utilities/simple_pool.h"

using namespace engine;

ENGINE_TYPE(BoxPrefabs);

namespace {

constexpr float kGoalHeight = 2;  ///< Metres above the target.
constexpr float kReach = 1;
constexpr float kHomingRate = 2;  ///< The share of the remaining way, for each second.

}  // namespace

void Pickup::Describe(Type<Pickup>& type) {
    type.Found("rb", &Pickup::rb);
}

// Pooled objects are reused, so this undoes the last flight. Otherwise a reused pickup would set
// off for its old target at once.
void Pickup::OnEnable() {
    rb->SetKinematic(false);
    isRegistered = false;
}

void Pickup::OnTriggerEnter(Collider& other) {
    const Rigidbody* body = other.AttachedRigidbody();
    if (!other.GetObject().HasTag("MainPlayer") || other.IsTrigger() || !body) return;
    Register(other);
    target = body->GetTransform();
    isRegistered = true;
    rb->SetKinematic(true);
}

void Pickup::LateUpdate() {
    if (!isRegistered || !target) return;
    const Vec3 goal = target->Position() + kUp * kGoalHeight;
    // In a frame of 0.02 seconds this covers 0.04 of the remaining way, so the flight slows as it
    // nears the goal.
    const Vec3 position = Slerp(GetTransform().Position(), goal, kHomingRate * Time::Delta());
    GetTransform().SetPosition(position);
    if (SqrDistance(goal, position) >= Square(kReach)) return;
    Apply();
    SimplePool::Despawn(GetObject());
}
