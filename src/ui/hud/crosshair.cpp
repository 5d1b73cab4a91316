/*
 * Points the kit's crosshair at the inventory and movement of the announced character, and passes
 * ticks on only while that character is active.
 */
#include "ui/hud/crosshair.h"

#include "engine/scene/describe.h"

namespace Tidewrack {

ENGINE_TYPE(Crosshair);

void Crosshair::Describe(engine::Type<Crosshair>& type) {
    type.Base<kit::Crosshair>().Required("playerReferenceEvent", &Crosshair::playerReferenceEvent);
}

void Crosshair::Tick() {
    if (character && character->GetObject().IsActiveInHierarchy()) kit::Crosshair::Tick();
}

void Crosshair::OnPlayer(engine::Ref<Character> player) {
    character = player;
    inventory = player->GetInventory();
    movement = player->Get<kit::MovementBehaviour>();
    // Runs again for each announcement, after the fields have been switched to the new character.
    Initialize();
}

}  // namespace Tidewrack
