/*
 * Fills a soldier's data at creation, then builds a behaviour tree that does nothing but patrol
 * and ticks it after each base update.
 */
#include "ai/legacy/soldier.h"

#include "engine/scene/describe.h"

namespace Tidewrack {

using namespace engine;

ENGINE_TYPE(Soldier);

// These are defaults: OnCreate replaces the 1000 with the soldier's own view distance, 100 unless
// content sets it.
SoldierData::SoldierData() {
    SetFieldOfView(90);
    SetViewDistance(1000);
}

Soldier& SoldierData::GetSoldier() const {
    return dynamic_cast<Soldier&>(Owner());
}

void SoldierData::SetSoldier(Soldier& value) {
    ISeekData::SetOwner(&value);
}

void SoldierData::SetOwner(Character* value) {
    // The cast comes before the store, so a wrong type throws while the old owner is still in
    // place. Null skips the cast.
    ISeekData::SetOwner(value ? &dynamic_cast<Soldier&>(*value) : nullptr);
}

void Soldier::Describe(Type<Soldier>& type) {
    type.Base<Bot>()
        .Field("viewDistance", &Soldier::viewDistance)
        .Required("patrolArea", &Soldier::patrolArea)
        .Required("fishSO", &Soldier::fishSO);
}

void Soldier::OnCreate() {
    data.SetViewDistance(viewDistance);
    data.SetSoldier(*this);
    data.SetTargets(fishSO);
    behaviorTree = BT::Builder<BT::PatrolBuilderExtensions>(GetObject())
                       .PrioritizeSelector()
                       .Patrol(*patrolArea, GetNavMeshAgent())
                       .Build();
    Shooter::OnCreate();
}

void Soldier::Update() {
    Shooter::Update();
    behaviorTree.Tick();
}

}  // namespace Tidewrack
