/*
 * Declares an inventory that takes new weapons during play, first as an interface and then as the
 * component that implements it. The attachment slots belong to the inventory and not to a weapon,
 * so they outlast a change of weapon. Equipping and stepping to a neighbour both send their index
 * through one wrapping helper, and listeners learn of additions and changes of weapon through two
 * events.
 */
#pragma once

#include <vector>

#include "kit/inventory_behaviour.h"

/// An inventory that grows in play, and owns attachments that go with whichever weapon is in hand.
class InventoryBattleRoyaleBehaviour : public kit::InventoryBehaviour {
public:
    using InventoryBehaviour::Equip;

    virtual kit::ScopeBehaviour* GetScopeBehaviour() const = 0;
    virtual void SetScopeBehaviour(kit::ScopeBehaviour* value) = 0;
    virtual kit::MuzzleBehaviour* GetMuzzleBehaviour() const = 0;
    virtual void SetMuzzleBehaviour(kit::MuzzleBehaviour* value) = 0;
    virtual kit::LaserBehaviour* GetLaserBehaviour() const = 0;
    virtual void SetLaserBehaviour(kit::LaserBehaviour* value) = 0;
    virtual kit::GripBehaviour* GetGripBehaviour() const = 0;
    virtual void SetGripBehaviour(kit::GripBehaviour* value) = 0;
    virtual kit::MagazineBehaviour* GetMagazineBehaviour() const = 0;
    virtual void SetMagazineBehaviour(kit::MagazineBehaviour* value) = 0;
    /// In the order in which they were picked up.
    virtual const std::vector<engine::Ref<kit::WeaponBehaviour>>& Weapons() const = 0;
    /// It is not equipped.
    virtual kit::WeaponBehaviour& AddWeapon(kit::WeaponBehaviour& weapon) = 0;
    // An overload of the index version from the base class, which the using-declaration above
    // keeps from being hidden by this one.
    virtual kit::WeaponBehaviour* Equip(kit::WeaponBehaviour& weapon) = 0;

    engine::Event<int, kit::WeaponBehaviour&> Changed;  ///< A weapon was added at that index.
    // Raised at the end of Equip, when the weapon is active and has been given the attachments. It
    // comes even if that weapon was already in hand.
    engine::Event<kit::WeaponBehaviour&> EquippedWeaponChanged;
};

/// Its weapons are its children.
class InventoryBattleRoyale final : public InventoryBattleRoyaleBehaviour {
public:
    static void Describe(engine::Type<InventoryBattleRoyale>& type);

    // The size is added so that the sum does not go below zero: with 3 weapons and index 0 it is
    // 2, the last one, whereas Wrap(-1) would stay -1.
    int GetLastIndex() const override { return Wrap(equippedIndex + static_cast<int>(weapons.size()) - 1); }
    // Comes round at the end, from 2 to 0 with 3 weapons, and gives 0 when nothing is equipped
    // yet.
    int GetNextIndex() const override { return Wrap(equippedIndex + 1); }
    kit::WeaponBehaviour* GetEquipped() const override;
    bool HasWeapon() const override { return GetEquipped() != nullptr; }
    int GetEquippedIndex() const override { return equippedIndex; }
    // Needs at least one weapon in the list, as Equip throws on an empty one.
    void Init(int equippedAtStart) override { Equip(equippedAtStart); }
    /// Throws, and changes nothing, for an index that leads to no weapon.
    kit::WeaponBehaviour* Equip(int index) override;

    kit::ScopeBehaviour* GetScopeBehaviour() const override { return scope; }
    // Like the other setters, this only fills the slot. The weapon in hand gets the attachment at
    // the next Equip, for which equipping the same index again is enough.
    void SetScopeBehaviour(kit::ScopeBehaviour* value) override { scope = value; }
    kit::MuzzleBehaviour* GetMuzzleBehaviour() const override { return muzzle; }
    void SetMuzzleBehaviour(kit::MuzzleBehaviour* value) override { muzzle = value; }
    kit::LaserBehaviour* GetLaserBehaviour() const override { return laser; }
    void SetLaserBehaviour(kit::LaserBehaviour* value) override { laser = value; }
    kit::GripBehaviour* GetGripBehaviour() const override { return grip; }
    void SetGripBehaviour(kit::GripBehaviour* value) override { grip = value; }
    kit::MagazineBehaviour* GetMagazineBehaviour() const override { return magazine; }
    void SetMagazineBehaviour(kit::MagazineBehaviour* value) override { magazine = value; }
    const std::vector<engine::Ref<kit::WeaponBehaviour>>& Weapons() const override { return weapons; }
    kit::WeaponBehaviour& AddWeapon(kit::WeaponBehaviour& weapon) override;
    kit::WeaponBehaviour* Equip(kit::WeaponBehaviour& weapon) override { return Equip(IndexOf(weapon)); }

    /// -1 for one that it does not hold.
    int IndexOf(const kit::WeaponBehaviour& weapon) const;

private:
    // An empty list gives the index back, since a remainder by 0 is undefined. The remainder keeps
    // the sign of the index, so -2 with 3 weapons stays -2, while 4 becomes 1.
    int Wrap(int index) const { return weapons.empty() ? index : index % static_cast<int>(weapons.size()); }
    void HandOverAttachments(kit::WeaponAttachmentManagerBehaviour& manager) const;

    // AddWeapon only appends, so an index that Changed has announced does not shift when more
    // weapons come.
    std::vector<engine::Ref<kit::WeaponBehaviour>> weapons;
    // -1 stands for nothing equipped.
    int equippedIndex = -1;
    engine::Ref<kit::ScopeBehaviour> scope;
    engine::Ref<kit::MuzzleBehaviour> muzzle;
    engine::Ref<kit::LaserBehaviour> laser;
    engine::Ref<kit::GripBehaviour> grip;
    engine::Ref<kit::MagazineBehaviour> magazine;
};
