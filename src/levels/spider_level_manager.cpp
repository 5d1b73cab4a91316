/*
 * Sets up a spider level in two stages. On creation it places the player, spiders and weapon
 * pickups at dealt spawn points, with the characters inactive, fills in the intro texts and then
 * subscribes to events. When the game starts it upgrades the player, wakes the characters, swaps
 * the opening camera for the player's and starts the clock that Update watches. Once that clock
 * reaches spiderCrazyTime, the frenzy begins and the clock is switched off.
 */
#include "levels/spider_level_manager.h"

#include <ranges>

#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/describe.h"
#include "gameplay/combat/appliers.h"
#include "sdk/utilities/quorvel_extensions.h"

namespace Quorvel::Skitterden {

using namespace engine;
using QuorvelExtensions::GetRandom;
using Tidewrack::Character;

constexpr float kFrenzySpeed = 1.5f;

ENGINE_TYPE(LevelManager);

void LevelManager::SpiderPrefab::Describe(Type<SpiderPrefab>& type) {
    type.Required("Spider", &SpiderPrefab::Spider).Count("MinMax", &SpiderPrefab::MinMax);
}

void LevelManager::Describe(Type<LevelManager>& type) {
    type.Base<Tidewrack::LevelManager>()
        .Found("spawnPositionManager", &LevelManager::spawnPositionManager)
        .Field("weaponPickUpPrefabs", &LevelManager::weaponPickUpPrefabs)
        .Count("weaponCount", &LevelManager::weaponCount)
        .Required("playerPrefab", &LevelManager::playerPrefab)
        .Field("cameraPositions", &LevelManager::cameraPositions)
        .Required("spiderPrefabs", &LevelManager::spiderPrefabs)
        .Count("spiderCount", &LevelManager::spiderCount)
        .Field("healthUpgrade", &LevelManager::healthUpgrade)
        .Field("speedUpgrade", &LevelManager::speedUpgrade)
        .Field("spiderCrazyTime", &LevelManager::spiderCrazyTime)
        .Required("levelInfoSO", &LevelManager::levelInfoSO)
        .Field("locationName", &LevelManager::locationName);
}

void LevelManager::AfterLoad() {
    // SpawnCharacters calls front() on this list, which needs an entry.
    if (spiderPrefabs.empty()) throw std::invalid_argument("spiderPrefabs needs at least one entry");
}

void LevelManager::OnCreate() {
    SpawnCharacters();
    SpawnWeapons();
    // With no space in the name, find returns npos and the whole name is kept; "Old Harbour"
    // becomes "Old".
    levelInfoSO->SetLocationName(locationName.substr(0, locationName.find(' ')));
    levelInfoSO->SetMissionObjective("Find and kill all the spiders!");
    // Comes after spawning because it subscribes to the player's health.
    RegisterEvents();
}

void LevelManager::SpawnCharacters() {
    player = Instantiate(*playerPrefab, NextPlace());
    // Stays inactive until OnGameStarted, as do the spiders.
    player->GetObject().SetActive(false);

    // The one added makes the upper bound reachable: {20, 20} asks for Range(20, 21), which gives
    // 20.
    const int total = Random::Range(spiderCount.x, spiderCount.y + 1);
    // Counts afresh at each call, since SpawnSpiders adds to the list in between.
    const auto missing = [&] { return total - static_cast<int>(spiders.size()); };
    for (const SpiderPrefab& entry : spiderPrefabs | std::views::reverse) {
        // The draw is cut to what is still missing. With a total of 20, a last entry that draws 12
        // leaves 8, so a draw of 15 from the one before it becomes 8, and earlier entries get
        // nothing.
        if (missing() > 0) SpawnSpiders(entry, std::min(QuorvelExtensions::Random(entry.MinMax), missing()));
    }
    // Makes up any shortfall with the first entry, beyond its own MinMax if need be; with none
    // missing the loop does not run.
    SpawnSpiders(spiderPrefabs.front(), missing());

    player->SetFirstPerson();
    SetPlayerCamerasEnabled(false);
    cameraOpen = GetRandom(cameraPositions);
}

void LevelManager::SpawnSpiders(const SpiderPrefab& entry, int count) {
    for (int i = 0; i < count; ++i) {
        Spider& spider = Instantiate(*entry.Spider, NextPlace());
        // Numbered from 0 in each call, so spiders of different batches can share a priority.
        spider.GetNavMeshAgent()->SetAvoidancePriority(i);
        spider.GetObject().SetActive(false);
        spiders.push_back(spider);
    }
}

void LevelManager::SpawnWeapons() {
    if (weaponPickUpPrefabs.empty()) return;
    for (int i = 0; i < weaponCount; ++i) {
        // Takes the templates in order first, then repeats at random. Three templates and a count
        // of 8 give one of each plus five random ones; a count of 2 uses just the first two.
        weaponPickUps.push_back(i < std::ssize(weaponPickUpPrefabs) ? weaponPickUpPrefabs[i]
                                                                    : GetRandom(weaponPickUpPrefabs));
    }
    for (const Ref<Object>& pickUp : weaponPickUps) Instantiate(*pickUp, NextPlace());
}

void LevelManager::RegisterEvents() {
    Tidewrack::LevelManager::RegisterEvents();
    player->GetCharacterHealth().OnDie.Add(this, &LevelManager::OnPlayerDie);
    fishList->Removed.Register(this, &LevelManager::OnMonsterRemoved);
}

void LevelManager::OnGameStarted() {
    Tidewrack::LevelManager::OnGameStarted();
    Upgrade(*player);
    levelStartTime = Time::Now();

    for (Spider* spider : spiders) {
        // A spider may be gone by now, so the reference is tested here and in MakeSpidersCrazy.
        if (spider) spider->GetObject().SetActive(true);
    }
    if (cameraOpen) cameraOpen->SetActive(false);
    SetUpLevel();
    player->GetObject().SetActive(true);
    SetPlayerCamerasEnabled(IsEnabled());
}

// Either upgrade may be left unset, which leaves that quality as it is.
void LevelManager::Upgrade(Character& character) const {
    if (speedUpgrade) SpeedApplier::ApplySpeed(character, speedUpgrade->Value());
    if (healthUpgrade) HealthApplier::ApplyHealth(character, healthUpgrade->Value());
}

void LevelManager::SetPlayerCamerasEnabled(bool value) {
    player->GetCameraWorld()->SetEnabled(value);
    player->GetCameraDepth()->SetEnabled(value);
}

void LevelManager::Update() {
    Tidewrack::LevelManager::Update();
    // A negative start time means that the clock is not running, and a negative spiderCrazyTime
    // turns the frenzy off.
    if (levelStartTime >= 0 && spiderCrazyTime >= 0 && Time::Now() - levelStartTime >= spiderCrazyTime) {
        MakeSpidersCrazy();
    }
}

void LevelManager::MakeSpidersCrazy() {
    // Stops Update from starting the frenzy again on the next frame.
    levelStartTime = -1;
    fishList->Added.Register(this, &LevelManager::OnNewCharacter);
    for (Spider* spider : spiders) {
        if (!spider) continue;
        spider->SetMad(true);
        SpeedApplier::ApplySpeed(*spider, kFrenzySpeed);
    }
}

void LevelManager::OnNewCharacter(const Ref<Character>& character) {
    // Other kinds of character on the list fail the cast and are left alone.
    if (auto* spider = character.As<Spider>()) spider->SetMad(true);
}

}  // namespace Quorvel::Skitterden
