#pragma once

#include "engine/physics/listeners.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace Tidewrack {

/// A pooled missile. It bursts on the first solid thing that it touches in flight, but for its thrower.
class PumpkinProjectile final : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<PumpkinProjectile>& type);

    engine::Rigidbody& Rb() const { return *rb; }
    /// Its trail.
    engine::ParticleSystem& GetParticleSystem() const { return *particleSystem; }

private:
    void OnEnable() override { root = GetTransform().Root(); }
    void OnTriggerEnter(engine::Collider& other) override;

    float damage = 0;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::ParticleSystem> particleSystem;
    engine::Ref<engine::Object> contactFx;
    engine::Ref<engine::Transform> root;  ///< What it ignores.
};

struct LaunchData {
    engine::Vec3 initialVelocity;
    float timeToTarget = 0;
};

/// Holds one projectile, and lobs it onto a point.
class ProjectilePhysicsBasedLauncher final : public engine::Component {
public:
    static void Describe(engine::Type<ProjectilePhysicsBasedLauncher>& type);

    void SpawnBullet();
    /// The one that it holds, or null.
    PumpkinProjectile* SpawnedBullet() const { return spawnedBullet; }
    /// Its gravity becomes that of the whole world.
    void Launch(engine::Vec3 point);
    void Launch(const engine::Transform& at) { Launch(at.Position()); }
    LaunchData CalculateLaunchData() const;

private:
    void AfterLoad() override;
    float RiseSeconds() const { return std::sqrt(-2 * curveHight / gravity); }

    engine::Ref<engine::Transform> startPoint;
    float curveHight = 25;  ///< Of the arc's top, above the start.
    float gravity = -18;
    engine::Ref<PumpkinProjectile> bullet;

    engine::Vec3 target;
    engine::Ref<PumpkinProjectile> spawnedBullet;
};

}  // namespace Tidewrack
