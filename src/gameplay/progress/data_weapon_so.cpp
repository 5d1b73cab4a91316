/*
 * Holds the weapon catalogue and keeps each weapon's unlocked state in the preferences. Weapons
 * are identified by name, both in `Find` and in the hashed unlock key, so entries with equal names
 * share one stored unlock. `UnlockWeapon` finds the entry, lets `SetIsUnlocked` store the flag,
 * and then raises the catalogue's own event.
 */
#include "gameplay/progress/data_weapon_so.h"

#include <filesystem>

#include "engine/scene/describe.h"
#include "engine/storage/preferences.h"

namespace Quorvel::Skitterden {

using namespace engine;

ENGINE_TYPE(DataWeaponSO);
ENGINE_TYPE(DataWeaponSO::WeaponData);

std::int32_t WeaponNameHash(std::string_view utf8) {
    // The standard library's one way to UTF-16 that is not deprecated.
    const std::u16string units = std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).u16string();
    // Unsigned, because the hash relies on wrapping at 32 bits, and signed overflow would be
    // undefined.
    std::uint32_t halves[] = {5381, 5381};
    // Units at even indices feed the first half, those at odd indices the second: "AB" gives
    // 177573 ^ 65 = 177636 and 177573 ^ 66 = 177639. Reading the unit at `size()` is allowed and
    // yields the zero that ends the loop.
    for (std::size_t i = 0; units[i] != 0; ++i) halves[i % 2] = (halves[i % 2] * 33) ^ units[i];
    return static_cast<std::int32_t>(halves[0] + halves[1] * 1566083941);
}

void DataWeaponSO::WeaponData::Describe(Type<WeaponData>& type) {
    type.Required("weaponBehaviour", &WeaponData::weaponBehaviour)
        .Field("animation", &WeaponData::animation)
        .Required("ammoUpgrade", &WeaponData::ammoUpgrade)
        .Required("damageUpgrade", &WeaponData::damageUpgrade)
        .Required("priceUpgrade", &WeaponData::priceUpgrade)
        .Field("isDefaultUnlocked", &WeaponData::isDefaultUnlocked)
        .Field("price", &WeaponData::price);
}

// Renaming a weapon changes its key, and an unlock stored under the old name is no longer found.
std::string DataWeaponSO::WeaponData::UnlockKey() const {
    return Format("weapon_unlocked_{}", WeaponNameHash(weaponBehaviour->GetName()));
}

bool DataWeaponSO::WeaponData::IsUnlocked() const {
    return isDefaultUnlocked || Preferences::Current().GetBool(UnlockKey());
}

void DataWeaponSO::WeaponData::SetIsUnlocked(bool value) {
    // Must be worked out before the write, after which the weapon would already count as unlocked.
    const bool bought = value && !IsUnlocked();
    Preferences::Current().SetBool(UnlockKey(), value || isDefaultUnlocked);
    if (bought) OnBought.Raise(*this);
}

void DataWeaponSO::WeaponData::Upgrade() {
    ammoUpgrade->IncreaseLevel();
    damageUpgrade->IncreaseLevel();
    priceUpgrade->IncreaseLevel();
    // Raised last, so listeners see all three new levels.
    OnUpgraded.Raise(*this);
}

void DataWeaponSO::Describe(Type<DataWeaponSO>& type) {
    type.Required("weaponDatas", &DataWeaponSO::weaponDatas);
}

std::vector<Ref<WeaponBattleRoyale>> DataWeaponSO::AllWeapons() const {
    std::vector<Ref<WeaponBattleRoyale>> weapons;
    for (const auto& entry : weaponDatas) weapons.push_back(entry->WeaponBehaviour());
    return weapons;
}

DataWeaponSO::Entries DataWeaponSO::Those(bool unlocked) const {
    Entries entries = weaponDatas;
    // Filters a copy, so the catalogue stays whole and its order is kept.
    std::erase_if(entries, [&](const auto& entry) { return entry->IsUnlocked() != unlocked; });
    return entries;
}

DataWeaponSO::WeaponData* DataWeaponSO::Find(const kit::WeaponBehaviour& weapon) const {
    for (const auto& entry : weaponDatas) {
        if (entry->WeaponBehaviour().GetName() == weapon.GetName()) return entry;
    }
    return nullptr;
}

void DataWeaponSO::UnlockWeapon(const kit::WeaponBehaviour& weapon) {
    WeaponData* entry = Find(weapon);
    if (!entry) return;
    entry->SetIsUnlocked(true);
    // Raised even for a weapon that was already unlocked, unlike `OnBought`.
    WeaponUnlocked.Raise(entry->WeaponBehaviour());
}

}  // namespace Quorvel::Skitterden
