/*
 * Lets a playtest hit a target or place the player, and describes the player and monsters as JSON.
 * The commands throw when the object they need is not there, whereas the description of an absent
 * player is null, so a report can be made at any time.
 */
#include "ai/insects/spider.h"
#include "engine/scene/content.h"
#include "gameplay/combat/characters/character_lists.h"
#include "gameplay/combat/characters/player.h"
#include "playtest/driver.h"
#include "playtest/lookup.h"

namespace playtest {

using namespace engine;

namespace {

Player& RequirePlayer() {
    Player* player = FindPlayer();
    if (!player) throw std::runtime_error("there is no player");
    return *player;
}

void Hit(Arguments& arguments) {
    const std::string name = arguments.Word();
    // The word "player" is reserved for the hero; anything else is looked up as an object name.
    ITarget* target = (name == "player" ? RequirePlayer().GetObject() : ObjectNamed(name)).Get<ITarget>();
    if (!target) throw std::invalid_argument(Format("{} is no target", name));
    // The damage is read before Hit is called, so a bad number throws without hurting anyone.
    target->Hit({.damage = static_cast<float>(arguments.Number()), .position = target->AimedTransform().Position()});
}

// Takes x, y, z and yaw, then an optional pitch. For example, "0 0 5 90 10" sets the player at z
// 5, turned by 90 degrees, with the animator's transform pitched by 10.
void Place(Arguments& arguments) {
    const Vec3 position = arguments.Vector();
    const auto yaw = static_cast<float>(arguments.Number());
    Player& player = RequirePlayer();
    player.GetTransform().SetPose(position, Euler(0, yaw, 0));
    if (!arguments.IsEmpty()) player.Animator()->GetTransform().SetLocalEulerAngles({arguments.Number(), 0, 0});
}

}  // namespace

Json DescribePlayer() {
    const Player* player = FindPlayer();
    if (!player) return nullptr;
    // The hands may be empty; the weapon is then null in the report and both ammunition figures
    // are 0.
    const kit::WeaponBehaviour* weapon = player->HeldWeapon();
    return {{"active", player->GetObject().IsActiveInHierarchy()},
            {"health", player->GetCharacterHealth().CurrentHealth()},
            {"maxHealth", player->GetCharacterHealth().Health()},
            {"position", ToJson(player->GetTransform().Position())},
            {"yaw", player->GetTransform().EulerAngles().y},
            {"weapon", weapon ? Json(weapon->GetName()) : Json()},
            {"ammo", weapon ? weapon->GetAmmunitionCurrent() : 0},
            {"ammoTotal", weapon ? weapon->GetAmmunitionTotal() : 0}};
}

Json DescribeMonsters() {
    Json monsters = Json::array();
    for (const auto& monster : Content::Current().Load<CharacterValueList>("lists/monsters").Items()) {
        // Null for any other kind of monster, which is then reported as not mad.
        const auto* spider = monster.As<Quorvel::Skitterden::Spider>();
        // Inactive children are searched too, so a body that is switched off still reports whether
        // it is interacting.
        const auto* body = monster->GetInChildren<Corvale::IEffectable>(Inactive::Include);
        monsters.push_back({{"id", monster->GetObject().Id()},
                            {"template", monster->GetObject().TemplatePath()},
                            {"health", monster->GetCharacterHealth().CurrentHealth()},
                            {"position", ToJson(monster->GetTransform().Position())},
                            {"active", monster->GetObject().IsActiveInHierarchy()},
                            {"mad", spider && spider->IsMad()},
                            {"interacting", body && body->IsInteracting()},
                            {"onFace", monster->GetInParents<Quorvel::Skitterden::SpiderOnFaceManager>() != nullptr}});
    }
    return monsters;
}

void DefineCharacterCommands(Driver& driver) {
    driver.DefineAction("hit", Hit);
    driver.DefineAction("place", Place);
}

}  // namespace playtest
