#pragma once

#include <cstdint>
#include <vector>

#include "gameplay/combat/weapons/weapon_battle_royale.h"
#include "gameplay/progress/upgrade.h"

namespace Quorvel::Skitterden {

/// The hash in a weapon's unlock key, over the UTF-16 units of its name. Stored progress depends on it.
std::int32_t WeaponNameHash(std::string_view utf8);

/// The catalogue of weapons.
class DataWeaponSO final : public engine::Asset {
public:
    class WeaponData final : public engine::Asset {
    public:
        static void Describe(engine::Type<WeaponData>& type);

        /// The template.
        WeaponBattleRoyale& WeaponBehaviour() const { return *weaponBehaviour; }
        /// For a character that shows the weapon off.
        engine::AnimatorController* Animation() const { return animation; }
        Skitterden::Upgrade& AmmoUpgrade() const { return *ammoUpgrade; }
        Skitterden::Upgrade& DamageUpgrade() const { return *damageUpgrade; }
        /// Its value is what the next upgrade costs.
        Skitterden::Upgrade& PriceUpgrade() const { return *priceUpgrade; }
        int Price() const { return price; }

        bool IsUnlocked() const;
        void SetIsUnlocked(bool value);
        bool IsReachedMaxLevel() const { return priceUpgrade->IsReachedMaxLevel(); }
        void Upgrade();

        engine::Event<WeaponData&> OnUpgraded;
        engine::Event<WeaponData&> OnBought;  ///< It was locked, and is no longer.

    private:
        std::string UnlockKey() const;

        engine::Ref<WeaponBattleRoyale> weaponBehaviour;
        engine::Ref<engine::AnimatorController> animation;
        engine::Ref<Skitterden::Upgrade> ammoUpgrade;
        engine::Ref<Skitterden::Upgrade> damageUpgrade;
        engine::Ref<Skitterden::Upgrade> priceUpgrade;
        bool isDefaultUnlocked = false;
        int price = 0;
    };

    using Entries = std::vector<engine::Ref<WeaponData>>;

    static void Describe(engine::Type<DataWeaponSO>& type);

    const Entries& WeaponDatas() const { return weaponDatas; }
    std::vector<engine::Ref<WeaponBattleRoyale>> AllWeapons() const;
    Entries LockedWeapons() const { return Those(false); }
    Entries UnlockedWeapons() const { return Those(true); }
    /// The first entry for a weapon of that name, or null.
    WeaponData* Find(const kit::WeaponBehaviour& weapon) const;
    void UnlockWeapon(const kit::WeaponBehaviour& weapon);

    engine::Event<WeaponBattleRoyale&> WeaponUnlocked;  ///< With the template.

private:
    Entries Those(bool unlocked) const;

    Entries weaponDatas;
};

}  // namespace Quorvel::Skitterden
