/*
 * Keeps the weapons, the index of the equipped one and the switch between them. AddWeapon appends
 * a weapon and puts it under this object, and Equip changes which weapon object is active, hands
 * over the inventory's attachments and announces the result.
 */
#include "gameplay/combat/weapons/inventory_battle_royale.h"

#include "engine/scene/describe.h"
#include "gameplay/combat/weapons/weapon_attachment_manager.h"
#include "sdk/utilities/quorvel_extensions.h"

using namespace engine;

ENGINE_TYPE(InventoryBattleRoyale);

void InventoryBattleRoyale::Describe(Type<InventoryBattleRoyale>& type) {
    type.Field("weapons", &InventoryBattleRoyale::weapons)
        .Field("equippedIndex", &InventoryBattleRoyale::equippedIndex);
}

kit::WeaponBehaviour* InventoryBattleRoyale::GetEquipped() const {
    // The starting value of -1 and an index past the end both give null.
    return equippedIndex >= 0 && equippedIndex < std::ssize(weapons) ? weapons[equippedIndex].Get() : nullptr;
}

int InventoryBattleRoyale::IndexOf(const kit::WeaponBehaviour& weapon) const {
    const auto found = std::find(weapons.begin(), weapons.end(), &weapon);
    return found == weapons.end() ? -1 : static_cast<int>(found - weapons.begin());
}

kit::WeaponBehaviour* InventoryBattleRoyale::Equip(int index) {
    // Looked up before anything changes: at throws for an empty list or an index still negative
    // after Wrap, and the held weapon then stays active.
    kit::WeaponBehaviour& weapon = *weapons.at(Wrap(index));
    // Switched off before the new one is switched on; the other order would leave a weapon that is
    // equipped again inactive.
    if (const kit::WeaponBehaviour* held = GetEquipped()) held->GetObject().SetActive(false);
    equippedIndex = Wrap(index);
    weapon.GetObject().SetActive(true);
    if (auto* manager = weapon.GetAttachmentManager()) HandOverAttachments(*manager);
    EquippedWeaponChanged.Raise(weapon);
    return &weapon;
}

void InventoryBattleRoyale::HandOverAttachments(kit::WeaponAttachmentManagerBehaviour& manager) const {
    // An empty slot makes no call, so the manager is not told to remove anything.
    if (grip) manager.EquipGrip(*grip);
    if (laser) manager.EquipLaser(*laser);
    if (scope) manager.EquipScope(*scope);
    if (magazine) manager.EquipMagazine(*magazine);
    if (muzzle) manager.EquipMuzzle(*muzzle);
}

kit::WeaponBehaviour& InventoryBattleRoyale::AddWeapon(kit::WeaponBehaviour& weapon) {
    weapons.push_back(weapon);
    Tidewrack::WeaponAttachmentManager::SetParentAtOrigin(weapon.GetTransform(), GetTransform());
    QuorvelExtensions::SetLayerRecursively(weapon.GetTransform(), GetObject().Layer());
    // The index is that of the weapon just appended: the third one is announced as 2.
    Changed.Raise(static_cast<int>(weapons.size()) - 1, weapon);
    return weapon;
}
