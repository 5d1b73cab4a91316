/*
 * Marks a body as in use and switches its mover off, so that an effector can carry it without a
 * contest, then undoes both at the end.
 */
#include "ai/interaction/effectables.h"

#include "engine/scene/describe.h"

using namespace engine;

ENGINE_TYPE(AIEffectable);
ENGINE_TYPE(AIHiderEffectable);
ENGINE_TYPE(PlayerEffectable);
ENGINE_TYPE(Quorvel::Skitterden::Effectable);

void EffectableBase::StartBlockMover(Effector& used) {
    effector = used;
    isInteracting = true;
    SetMoverEnabled(false);
}

void EffectableBase::EndBlockMover() {
    effector = nullptr;
    isInteracting = false;
    SetMoverEnabled(true);
}

void AIEffectable::SetMoverEnabled(bool value) {
    navMeshAgent->SetEnabled(value);
    // A stop from before the use would otherwise leave the agent standing.
    if (value) navMeshAgent->SetStopped(false);
}

void PlayerEffectable::Describe(Type<PlayerEffectable>& type) {
    type.Required("owner", &PlayerEffectable::owner);
}
