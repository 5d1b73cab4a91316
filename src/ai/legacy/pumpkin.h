#pragma once

#include "ai/legacy/patrol.h"
#include "ai/legacy/projectile_launcher.h"
#include "gameplay/combat/characters/shooter.h"

namespace Tidewrack {

class Pumpkin;

class IPumpkinData : public BT::ISeekData, public BT::IRangedData {};

class PumpkinData final : public IPumpkinData, public BT::IWasHitData {
public:
    Pumpkin& GetPumpkin() const { return *pumpkin; }
    void SetPumpkin(engine::Ref<Pumpkin> value) { pumpkin = value; }

private:
    engine::Ref<Pumpkin> pumpkin;
};

/// Patrols until it is hit or sees someone; then it turns to them and throws at whatever its aim finds.
class Pumpkin final : public Shooter, public IMonster {
public:
    static void Describe(engine::Type<Pumpkin>& type);

    engine::NavMeshAgent* GetNavMeshAgent() const override { return navMeshAgent; }
    ProjectilePhysicsBasedLauncher& Launcher() const { return *launcher; }
    bool IsAttacking() const { return isAttacking; }
    /// Begins a throw, unless one is under way.
    void Launch(engine::Vec3 point);
    void Launch(const engine::Transform& target) { Launch(target.Position()); }

    // The throw's animation events.
    void OnPrepareShoot() { launcher->SpawnBullet(); }
    void OnShoot();
    void OnFinishShooting() { isAttacking = false; }

private:
    void OnCreate() override;
    void Update() override;
    engine::bt::Tree BuildTree();

    float dampLocomotion = 0.15f;
    float viewDistance = 100;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<ProjectilePhysicsBasedLauncher> launcher;
    engine::Ref<CharacterValueList> targetSO;
    engine::Ref<PatrolArea> patrolArea;

    PumpkinData data;
    engine::bt::Tree behaviorTree;
    std::optional<engine::Vec3> currentTarget;
    bool isAttacking = false;
};

}  // namespace Tidewrack
