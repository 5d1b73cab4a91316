#pragma once

#include "ai/legacy/bot.h"
#include "ai/legacy/patrol.h"

namespace Tidewrack {

class Soldier;

class ISoldierData : public BT::IRangedData, public virtual BT::ITargetData {
public:
    virtual Soldier& GetSoldier() const = 0;
    virtual void SetSoldier(Soldier& value) = 0;

protected:
    ~ISoldierData() = default;
};

class SoldierData final : public BT::ISeekData, public ISoldierData {
public:
    SoldierData();

    Soldier& GetSoldier() const override;
    void SetSoldier(Soldier& value) override;
    /// Throws `std::bad_cast` for one who is no soldier.
    void SetOwner(Character* value) override;
};

/// A friend who walks his rounds, and never takes aim.
class Soldier final : public Bot, public IPerson {
public:
    static void Describe(engine::Type<Soldier>& type);

    /// Fires once if the rate of fire allows.
    void OnTryFire(const engine::RaycastHit& /*raycastHit*/) { TryAutoFire(); }

private:
    void OnCreate() override;
    void Update() override;

    float viewDistance = 100;
    engine::Ref<PatrolArea> patrolArea;
    engine::Ref<CharacterValueList> fishSO;  ///< Whom he takes for targets.

    SoldierData data;
    engine::bt::Tree behaviorTree;
};

namespace BT {

/// Fires at whatever the soldier's aim finds while it runs. It succeeds in its first tick, so that is never.
class SoldierShoot final : public engine::bt::Action {
public:
    explicit SoldierShoot(const ISoldierData& data) : soldier(data.GetSoldier()) {}

private:
    void OnStart() override { soldier->GetAutoAimHandler()->FoundTarget.Add(this, &SoldierShoot::Fire); }
    engine::bt::NodeStatus OnUpdate() override { return engine::bt::NodeStatus::Success; }
    void OnExit() override { soldier->GetAutoAimHandler()->FoundTarget.Remove(this); }
    void Fire(const AimArgs& aimArgs) { soldier->OnTryFire(aimArgs.raycastHit); }

    engine::Ref<Soldier> soldier;
};

template <class B>
struct SoldierShootBuilderExtensions {
    B& SoldierShoot(const ISoldierData& data, std::string name = "SoldierShoot") {
        return AddNode<BT::SoldierShoot>(this, name, data);
    }
};

}  // namespace BT

}  // namespace Tidewrack
