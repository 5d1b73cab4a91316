/*
 * Adds bonus damage and ammunition to weapons as they enter the player's inventory. `OnCreate`
 * turns the table keyed by template path into one keyed by weapon name, because a weapon that is
 * picked up is looked up by its name. The player's event then leads to `OnPlayer`, which
 * subscribes to the inventory, and each change there reaches `OnWeaponAdded`.
 */
#include "engine/scene/describe.h"
#include "gameplay/combat/appliers.h"
#include "gameplay/combat/weapons/inventory_battle_royale.h"
#include "gameplay/progress/upgrade.h"

namespace Quorvel::Skitterden {

using namespace engine;

/// Gives each weapon that the player picks up its stored upgrades.
class WeaponAutoUpgrader final : public Component {
public:
    struct UpgradeGroup {
        static void Describe(Type<UpgradeGroup>& type) {
            type.Required("ammoUpgrade", &UpgradeGroup::ammoUpgrade)
                .Required("damageUpgrade", &UpgradeGroup::damageUpgrade);
        }

        Ref<Upgrade> ammoUpgrade;
        Ref<Upgrade> damageUpgrade;
    };

    /// By the path of the weapon's template.
    using UpgradeData = std::map<std::string, UpgradeGroup>;

    static void Describe(Type<WeaponAutoUpgrader>& type) {
        type.Required("playerEventReference", &WeaponAutoUpgrader::playerEventReference)
            .Required("upgradeData", &WeaponAutoUpgrader::upgradeData);
    }

private:
    void OnCreate() override {
        for (const auto& [path, group] : upgradeData) {
            const std::string_view name = Content::Current().Load<kit::WeaponBehaviour>(path).GetName();
            // A second weapon of the same name would be dropped by `emplace` and silently get the
            // first one's upgrades.
            if (!gunNameUpgradeData.emplace(name, group).second) {
                throw std::logic_error(Format("two weapons are named {}", name));
            }
        }
        // Registered last, so that the table is complete before a player arrives.
        playerEventReference->Register(this, &WeaponAutoUpgrader::OnPlayer);
    }

    void OnPlayer(Ref<Tidewrack::Character> player) {
        inventory = dynamic_cast<InventoryBattleRoyale*>(player->GetInventory());
        inventory->Changed.Add(this, &WeaponAutoUpgrader::OnWeaponAdded);
    }

    void OnWeaponAdded(int /*index*/, kit::WeaponBehaviour& added) {
        const auto group = gunNameUpgradeData.find(added.GetName());
        auto* weapon = dynamic_cast<WeaponBattleRoyale*>(&added);
        // Weapons that carry an `IGunUpgrade` are left as they are, like those without an entry.
        if (!weapon || group == gunNameUpgradeData.end() || weapon->Get<IGunUpgrade>()) return;
        GunDamageApplier::ApplyBonusDamage(*weapon, group->second.damageUpgrade->Value());
        // The levels are read at this moment, so a later upgrade does not change a weapon already
        // handled. The cast drops the fraction: 7.9 adds 7.
        GunAmmoApplier::ApplyBonusAmmo(*weapon, static_cast<int>(group->second.ammoUpgrade->Value()));
    }

    Ref<CharacterEvent> playerEventReference;
    UpgradeData upgradeData;
    // `std::less<>` lets `find` compare names without building a `std::string` key.
    std::map<std::string, UpgradeGroup, std::less<>> gunNameUpgradeData;
    Ref<InventoryBattleRoyale> inventory;
};

ENGINE_TYPE(WeaponAutoUpgrader);

}  // namespace Quorvel::Skitterden
