#pragma once

#include "engine/scene/channel.h"
#include "gameplay/progress/data_weapon_so.h"

class WeaponInventory;
class WeaponInventoryEvent final : public engine::Channel<engine::Ref<WeaponInventory>> {};

/// Names the catalogue for a scene, beside a channel that can carry it. It does nothing by itself.
class WeaponInventory final : public engine::Component {
public:
    static void Describe(engine::Type<WeaponInventory>& type);

    engine::Ref<Quorvel::Skitterden::DataWeaponSO> dataWeaponSo;
    engine::Ref<WeaponInventoryEvent> weaponInventoryEvent;
};
