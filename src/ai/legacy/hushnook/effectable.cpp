/*
 * Hands a character over to a household object and takes it back, barring a catch in between. The
 * effector is stored before the tagging that needs it, and is kept afterwards so that the same
 * colliders can be untagged.
 */
#include "ai/legacy/hushnook/effectable.h"

namespace Corvale {

ENGINE_TYPE(Effectable);

void Effectable::Describe(engine::Type<Effectable>& type) {
    type.Found("character", &Effectable::character, engine::Where::Parents);
}

void Effectable::StartBlockMover(Effector& used) {
    isInteracting = true;
    effector = used;
    character->BeginReTransform();
    character->SetCanDie(false);
    SetTag(true);
}

void Effectable::EndBlockMover() {
    isInteracting = false;
    // Brings the agent to where the object has left the body, before movement is handed back.
    character->SetPosition(Owner().Position());
    character->EndReTransform();
    character->SetCanDie(true);
    SetTag(false);
}

void Effectable::SetTag(bool toNewtag) {
    if (!character->IsPlayer || !effector) return;
    for (const auto& collider : effector->ColliderIgnoreCamera()) {
        collider->GetObject().SetTag(toNewtag ? "IgnoreCameraCollider" : "Untagged");
    }
}

}  // namespace Corvale
