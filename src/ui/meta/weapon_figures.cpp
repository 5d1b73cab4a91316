/*
 * Works out a weapon's magazine, damage, ammunition, price and underscored name from its behaviour
 * component and upgrade values.
 */
#include "ui/meta/weapon_figures.h"

#include "kit/attachment_behaviours.h"
#include "sdk/analytics/analytics.h"

namespace WeaponFigures {

int MagazineSize(const WeaponData& entry) {
    // Inactive children are searched too. The weapon must have a magazine, as its total is read
    // straight away.
    const engine::Ref magazine(
        entry.WeaponBehaviour().GetInChildren<kit::MagazineBehaviour>(engine::Inactive::Include));
    return magazine->GetAmmunitionTotal();
}

float UpgradedDamage(const WeaponData& entry) {
    // The fraction is cut from the base damage before the upgrade is added: 12.7 with an upgrade
    // of 1.5 gives 12 + 1.5 = 13.5.
    return std::trunc(entry.WeaponBehaviour().GetDamage()) + entry.DamageUpgrade().Value();
}

float UpgradedAmmo(const WeaponData& entry) {
    return static_cast<float>(MagazineSize(entry)) + entry.AmmoUpgrade().Value();
}

int UpgradePrice(const WeaponData& entry) {
    return engine::RoundToInt(entry.PriceUpgrade().Value());
}

std::string UnderscoredName(const WeaponData& entry) {
    return Quorvel::Analytics::ReplaceBlanks(entry.WeaponBehaviour().WeaponName());
}

}  // namespace WeaponFigures
