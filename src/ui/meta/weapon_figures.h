#pragma once

#include <string>

#include "gameplay/progress/data_weapon_so.h"

using WeaponData = Quorvel::Skitterden::DataWeaponSO::WeaponData;

/// What the shop and the backpack show of a catalogue entry.
namespace WeaponFigures {

int MagazineSize(const WeaponData& entry);
float UpgradedDamage(const WeaponData& entry);
float UpgradedAmmo(const WeaponData& entry);
/// What the next upgrade is charged at.
int UpgradePrice(const WeaponData& entry);
/// The weapon's name with "_" for every space.
std::string UnderscoredName(const WeaponData& entry);

}  // namespace WeaponFigures
