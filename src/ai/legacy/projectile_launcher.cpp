/*
 * Throws a pooled projectile in an arc that comes down on a point, and bursts it on contact. The
 * launcher holds one kinematic projectile at its start point, then frees it with a velocity worked
 * out from gravity and the height of the arc. The projectile handles its own impact and passes the
 * damage to the target it strikes.
 */
#include "ai/legacy/projectile_launcher.h"

#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "gameplay/combat/target.h"
#include "sdk/utilities/simple_pool.h"

namespace Tidewrack {

using namespace engine;

ENGINE_TYPE(PumpkinProjectile);
ENGINE_TYPE(ProjectilePhysicsBasedLauncher);

namespace {

constexpr float kImpulse = 30;

}  // namespace

void PumpkinProjectile::Describe(Type<PumpkinProjectile>& type) {
    type.Field("damage", &PumpkinProjectile::damage)
        .Found("rb", &PumpkinProjectile::rb)
        .Found("particleSystem", &PumpkinProjectile::particleSystem, Where::Children)
        .Required("contactFx", &PumpkinProjectile::contactFx);
}

void PumpkinProjectile::OnTriggerEnter(Collider& other) {
    // A kinematic projectile is still being held. The active check drops a further contact that
    // arrives after the first has sent it back to the pool.
    if (rb->IsKinematic() || other.IsTrigger() || !GetObject().IsActiveSelf()) return;
    // The thrower's root may be gone by now; the projectile's own root then takes its place.
    if (!root) root = GetTransform().Root();
    if (other.GetTransform().IsChildOf(*root)) return;

    const Vec3 position = GetTransform().Position();
    SimplePool::Spawn(*contactFx, position, {});
    SimplePool::Despawn(GetObject());
    root = nullptr;
    if (ITarget* struck = other.AttachedRigidbody() ? other.AttachedRigidbody()->Get<ITarget>() : nullptr) {
        struck->Hit({.damage = damage,
                     .position = position,
                     .direction = GetTransform().Forward(),
                     .collider = other,
                     .impulse = kImpulse,
                     .source = GetObject()});
    }
}

void ProjectilePhysicsBasedLauncher::Describe(Type<ProjectilePhysicsBasedLauncher>& type) {
    type.Required("startPoint", &ProjectilePhysicsBasedLauncher::startPoint)
        .Field("curveHight", &ProjectilePhysicsBasedLauncher::curveHight)
        .Field("gravity", &ProjectilePhysicsBasedLauncher::gravity)
        .Required("bullet", &ProjectilePhysicsBasedLauncher::bullet);
}

void ProjectilePhysicsBasedLauncher::AfterLoad() {
    // RiseSeconds gives 0 for a curveHight of 0 and NaN for one below 0, and isnormal refuses
    // both.
    if (gravity >= 0 || !std::isnormal(RiseSeconds())) {
        throw std::invalid_argument("a throw needs a gravity below 0 and a curveHight above 0");
    }
}

void ProjectilePhysicsBasedLauncher::SpawnBullet() {
    // One that is left from a throw cut short would otherwise stick to the hand for good.
    if (spawnedBullet) return;
    // Spawned inactive and given its parent first, because OnEnable takes the root it finds at
    // that moment as the thrower to ignore.
    spawnedBullet = SimplePool::Spawn(*bullet, startPoint->Position(), startPoint->Rotation(), false);
    spawnedBullet->GetTransform().SetParent(startPoint);
    spawnedBullet->GetObject().SetActive(true);
    spawnedBullet->Rb().SetKinematic(true);
}

void ProjectilePhysicsBasedLauncher::Launch(Vec3 point) {
    target = point;
    SpawnBullet();
    // Empties the hand, so that the next SpawnBullet makes a new projectile.
    PumpkinProjectile& thrown = *std::exchange(spawnedBullet, nullptr);
    Physics::SetGravity(kUp * gravity);
    thrown.GetTransform().SetParent(nullptr);
    thrown.Rb().SetVelocity(CalculateLaunchData().initialVelocity);
    thrown.Rb().SetKinematic(false);
}

LaunchData ProjectilePhysicsBasedLauncher::CalculateLaunchData() const {
    const Vec3 way = target - startPoint->Position();
    // A point above the top of the arc would put a negative number under the root; max turns that
    // into no fall time.
    const float fallSeconds = std::sqrt(2 * std::max(0.0f, (way.y - curveHight) / gravity));
    const float seconds = RiseSeconds() + fallSeconds;
    // With the default values and a target 20 away at the same height, rise and fall take 1.667
    // seconds each, so the velocity is 20 / 3.333 = 6 along the ground and sqrt(2 * 18 * 25) = 30
    // upwards.
    return {Flat(way) / seconds + kUp * std::sqrt(-2 * gravity * curveHight), seconds};
}

}  // namespace Tidewrack
