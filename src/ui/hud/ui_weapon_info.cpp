/*
 * Asks the announced shooter for the equipped weapon in each late update and rewrites the label,
 * so that shots, reloads and weapon changes show without events of their own. Empty hands give an
 * empty text.
 */
#include "ui/hud/ui_weapon_info.h"

#include "engine/scene/describe.h"

namespace Tidewrack {

using namespace engine;

ENGINE_TYPE(UiWeaponInfo);

void UiWeaponInfo::Describe(Type<UiWeaponInfo>& type) {
    type.Required("characterEvent", &UiWeaponInfo::characterEvent).Required("txt", &UiWeaponInfo::txt);
}

void UiWeaponInfo::OnCreate() {
    characterEvent->Register(this, [this](Ref<Character> character) { shooter = character.As<Shooter>(); });
}

void UiWeaponInfo::LateUpdate() {
    // No shooter has been announced yet, so the label keeps its text.
    if (!shooter) return;
    const kit::WeaponBehaviour* weapon = shooter->GetInventory()->GetEquipped();
    if (!weapon) {
        txt->SetText("");
        return;
    }
    try {
        txt->SetFormatted("{}/{}", weapon->GetAmmunitionCurrent(), weapon->GetAmmunitionTotal());
    } catch (const std::exception&) {
        txt->SetText("");  // A weapon without a magazine has nothing to count.
    }
}

}  // namespace Tidewrack
