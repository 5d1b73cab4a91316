/*
 * Shows the weapon chosen in the list on a preview character, and hands the player in the game a
 * fresh copy when the backpack closes. `OnWeaponSelected` sets two references: `chosenWeapon`, the
 * template that `Close` copies, and `weaponBehaviour`, the copy on show. `SpawnWeapon` replaces
 * just the latter, so it does not change what the player receives.
 */
#include "ui/meta/backpack/ui_weapon_inventory.h"

#include "engine/motion/transform_tweens.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/describe.h"
#include "sdk/utilities/quorvel_extensions.h"

namespace {

constexpr float kSpawnSeconds = 0.3f;

}  // namespace

ENGINE_TYPE(UIWeaponInventory);

void UIWeaponInventory::Describe(engine::Type<UIWeaponInventory>& type) {
    type.Base<UICanvas>()
        .Required("weaponInventoryScrollView", &UIWeaponInventory::weaponInventoryScrollView)
        .Required("character", &UIWeaponInventory::character)
        .Required("playerEvent", &UIWeaponInventory::playerEvent)
        .Field("parent", &UIWeaponInventory::parent)
        .Field("scale", &UIWeaponInventory::scale)
        .Field("unlitMaterial", &UIWeaponInventory::unlitMaterial);
}

void UIWeaponInventory::Close() {
    if (IsOpened() == false) return;
    UICanvas::Close();
    // Until a player has been announced and a weapon chosen, closing hands out nothing.
    if (!playerInGame || !chosenWeapon) return;
    WeaponBattleRoyale& copy = engine::Instantiate(*chosenWeapon);
    copy.GetTransform().SetLocalScale(1);
    playerInGame->PickupWeapon(copy);
}

void UIWeaponInventory::OnWeaponSelected(WeaponData& entry) {
    WeaponBattleRoyale& weapon = entry.WeaponBehaviour();
    if (weaponBehaviour) {
        // Names are compared because the preview is a copy and not the same object as the
        // template. Choosing the same weapon again keeps the present preview.
        if (weaponBehaviour->GetName() == weapon.GetName()) return;
        engine::Destroy(weaponBehaviour->GetObject());
    }
    chosenWeapon = weapon;
    weaponBehaviour = engine::Instantiate(weapon, {.parent = &character->GetTransform()});
    weaponBehaviour->SetAnimatorController(entry.Animation());
    character->PickupWeapon(*weaponBehaviour);
}

engine::Routine UIWeaponInventory::SpawnWeapon(engine::Ref<WeaponBattleRoyale> weapon) {
    if (const engine::Ref<WeaponBattleRoyale> old = weaponBehaviour) {
        // A grow-in from an earlier call may still be running and would fight the shrink.
        engine::KillTweens(old->GetTransform());
        co_await engine::TweenScale(old->GetTransform(), 0, kSpawnSeconds);
        // Another choice may have destroyed it during the 0.3 seconds of waiting.
        if (old) engine::Destroy(old->GetObject());
    }
    weaponBehaviour = engine::Instantiate(*weapon, {.parent = parent});
    MakeUnlit(*weaponBehaviour);
    engine::Transform& model = weaponBehaviour->GetTransform();
    model.SetLocalScale(0);
    // Not awaited, so the routine ends while the model is still growing.
    engine::TweenScale(model, scale, kSpawnSeconds);
    QuorvelExtensions::SetLayerRecursively(model, parent->GetObject().Layer());
}

void UIWeaponInventory::OnCreate() {
    UICanvas::OnCreate();
    // Enabling the list makes the first choice, which must not be missed.
    weaponInventoryScrollView->WeaponBehavioursSelected.Add(this, &UIWeaponInventory::OnWeaponSelected);
    weaponInventoryScrollView->SetEnabled(true);
    character->GetObject().SetActive(false);
    playerEvent->Register(this, &UIWeaponInventory::OnCharacterReference);
}

void UIWeaponInventory::OnEnable() {
    UICanvas::OnEnable();
    character->GetObject().SetActive(true);
}

void UIWeaponInventory::OnDestroy() {
    UICanvas::OnDestroy();
    if (character) character->GetObject().SetActive(false);
}

void UIWeaponInventory::MakeUnlit(const engine::Component& model) {
    std::size_t used = 0;
    for (engine::MeshRenderer* renderer : model.GetAllInChildren<engine::MeshRenderer>(engine::Inactive::Include)) {
        std::vector<engine::Ref<engine::Material>> unlit;
        for (const auto& original : renderer->Materials()) {
            // The pool grows to the largest model so far: after one with 3 materials, one with 5
            // adds 2 clones, and a later one with 2 adds none. Through `unique_ptr` the materials
            // stay in place when the vector grows, so references already given out remain valid.
            if (used == materials.size()) materials.push_back(unlitMaterial->Clone());
            engine::Material& material = *materials[used++];
            material.TakeLookOf(*original);
            unlit.push_back(material);
        }
        renderer->SetMaterials(std::move(unlit));
    }
}
