/*
 * Registers the component and its channel with the engine, and exposes the component's two
 * references by name.
 */
#include "ui/meta/backpack/weapon_inventory.h"

#include "engine/scene/describe.h"

ENGINE_TYPE(WeaponInventory);
ENGINE_TYPE(WeaponInventoryEvent);

void WeaponInventory::Describe(engine::Type<WeaponInventory>& type) {
    type.Field("dataWeaponSo", &WeaponInventory::dataWeaponSo)
        .Field("weaponInventoryEvent", &WeaponInventory::weaponInventoryEvent);
}
