#pragma once

#include "kit/weapon_behaviour.h"

namespace kit {

/// The weapons that a character carries, one of which may be in hand.
class InventoryBehaviour : public engine::Component {
public:
    /// The slot before the equipped one, going round.
    virtual int GetLastIndex() const = 0;
    virtual int GetNextIndex() const = 0;
    virtual WeaponBehaviour* GetEquipped() const = 0;
    /// Whether one is in hand.
    virtual bool HasWeapon() const = 0;
    /// -1 for none.
    virtual int GetEquippedIndex() const = 0;
    virtual void Init(int equippedAtStart) = 0;
    virtual WeaponBehaviour* Equip(int index) = 0;
};

}  // namespace kit
