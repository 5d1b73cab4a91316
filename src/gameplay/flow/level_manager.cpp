/*
 * Setup fills three shared character lists, and deaths and revives then edit them: an empty
 * monster list means victory, the player's death means defeat. All characters but the player stay
 * disabled until play starts and the player's switch to first person calls back. `timeStart` and
 * `gameEnded` gate both the results and the ad breaks, so nothing is decided before play or twice
 * in one run. A decision goes through a short routine before it reaches the result channel.
 */
#include "gameplay/flow/level_manager.h"

#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "gameplay/flow/ad_break_alert.h"
#include "gameplay/flow/nav_mesh_utils.h"
#include "gameplay/progress/player_data.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/config/remote_config.h"
#include "sdk/utilities/quorvel_extensions.h"

namespace Tidewrack {

using namespace engine;
using Quorvel::AdManager;
using Quorvel::AdType;

constexpr float kResultDelay = 0.3f;
constexpr float kAdBreakWarning = 5;  ///< Seconds before the next interstitial is allowed.

ENGINE_TYPE(LevelManager);

void LevelManager::Describe(Type<LevelManager>& type) {
    type.Required("gameResultEvent", &LevelManager::gameResultEvent)
        .Required("gameStartEvent", &LevelManager::gameStartEvent)
        .Required("characterList", &LevelManager::characterList)
        .Required("soldierList", &LevelManager::soldierList)
        .Required("fishList", &LevelManager::fishList)
        .Required("reviveEvent", &LevelManager::reviveEvent);
}

// The order matters: the lists must be filled before handlers are attached to their entries, and
// that pass also finds `player`, which the last step moves.
void LevelManager::OnCreate() {
    RegisterEvents();
    FindCharacters();
    RegisterCharacters();
    RandomizePlayerPosition();
}

void LevelManager::RegisterEvents() {
    gameStartEvent->Register(this, &LevelManager::OnGameStarted);
    reviveEvent->Register(this, &LevelManager::OnRevive);
}

// A character that is not enabled at this moment is left out of every list, so it gets no death
// handler and `SetUpLevel` does not wake it. Inactive ones are searched too, but must pass the
// same test.
void LevelManager::FindCharacters() {
    std::vector<Ref<Character>> characters, soldiers, monsters;
    for (Character* character : FindAll<Character>(Inactive::Include)) {
        if (!character->IsEnabled()) continue;
        characters.push_back(character);
        if (dynamic_cast<IPerson*>(character)) soldiers.push_back(character);
        if (dynamic_cast<IMonster*>(character)) monsters.push_back(character);
    }
    characterList->Replace(std::move(characters));
    soldierList->Replace(std::move(soldiers));
    fishList->Replace(std::move(monsters));
}

void LevelManager::RegisterCharacters() {
    // The loop walks a copy, so a change to the shared list while characters are switched or
    // hooked up cannot invalidate it.
    for (const Ref<Character>& character : std::vector(characterList->Items())) {
        auto* asPlayer = character.As<Player>();
        if (asPlayer) player = asPlayer;
        character->SetEnabled(asPlayer != nullptr);
        character->GetCharacterHealth().OnDie.Add(this, [this, character] { OnCharacterDie(*character); });
    }
}

void LevelManager::RandomizePlayerPosition() {
    // At exactly one level past the build's count the player stays where the scene put it: with a
    // count of 10, that is level 11.
    if (PlayerData::Level() == PlayerData::LevelInBuildSetting() + 1) return;
    positionManager = FindFirst<PositionManager>();
    if (!positionManager || !player) return;
    const SpawnPositionData* point = QuorvelExtensions::GetRandom(positionManager->PlayerPosition());
    if (!point) return;

    // Trading places with the shooter on the point keeps the two from standing on one spot. A free
    // point is snapped to the mesh instead.
    if (const Shooter* shooter = point->GetShooter()) {
        QuorvelExtensions::Swap(player->GetTransform(), shooter->GetTransform(), true, true);
    } else {
        const Transform& place = point->GetTransform();
        player->GetTransform().SetPose(NavMeshUtils::ClosestOnNavMesh(place.Position()), place.Rotation());
    }
}

// The character leaves `characterList` first, so the count used as avoidance priority no longer
// includes it: with five listed, a dying monster gets 4.
void LevelManager::OnCharacterDie(Character& character) {
    characterList->Remove(character);
    if (dynamic_cast<IPerson*>(&character)) {
        soldierList->Remove(character);
        if (dynamic_cast<Player*>(&character)) DelayedEndGameWithResult(GameResult::Lose);
    } else if (auto* monster = dynamic_cast<IMonster*>(&character)) {
        // The dead give way to all the living.
        if (NavMeshAgent* agent = monster->GetNavMeshAgent()) agent->SetAvoidancePriority(characterList->Count());
        fishList->Remove(character);
        WinIfNoMonsterIsLeft();
    }
}

void LevelManager::Start() {
    Scenes::Current().SetActive(*GetObject().GetScene());
    if (AdManager* ads = AdManager::Instance()) ads->OnClosed.Add(this, &LevelManager::OnAdClosed);
}

// The lists come from outside this component, so they are emptied here rather than left holding
// this scene's characters.
void LevelManager::OnDestroy() {
    characterList->Clear();
    soldierList->Clear();
    fishList->Clear();
}

void LevelManager::OnGameStarted() {
    adTime = 0;
    timeStart = Time::Now();
    player->SetFirstPerson([this] { SetUpLevel(); });
}

void LevelManager::SetUpLevel() {
    for (Character* character : std::vector(characterList->Items())) {
        if (character) character->SetEnabled(true);
    }
}

void LevelManager::WinIfNoMonsterIsLeft() {
    if (fishList->IsEmpty()) DelayedEndGameWithResult(GameResult::Victory);
}

void LevelManager::DelayedEndGameWithResult(GameResult result) {
    // A negative `timeStart` means that play has not begun.
    if (gameEnded || timeStart < 0) return;
    // Set before the routine starts, so that a second death during the delay cannot raise another
    // result.
    gameEnded = true;
    if (IAdBreakAlert* alert = IAdBreakAlert::Current()) alert->ForceStopAlertShowAds();
    Run(RaiseResult(result));
}

Routine LevelManager::RaiseResult(GameResult result) {
    co_await Seconds(kResultDelay);
    co_await NextFrame();
    gameResultEvent->Raise(result);
}

// The player's death took it out of both lists, so both get it back. `gameEnded` must be cleared
// before the check, or a victory found there would be ignored.
void LevelManager::OnRevive() {
    soldierList->Add(player);
    characterList->Add(player);
    gameEnded = false;
    WinIfNoMonsterIsLeft();  // The last one may have died while the defeat stood.
}

void LevelManager::Update() {
    if (!Quorvel::RemoteConfig::Instance().GetBoolConfig("ad_break_on", false) || timeStart <= 0 || gameEnded) return;
    // Play time is counted before the ad checks, so it also grows while no ad manager or alert is
    // present.
    adTime += Time::Delta();

    const AdManager* ads = AdManager::Instance();
    IAdBreakAlert* alert = IAdBreakAlert::Current();
    if (!ads || ads->GetCappedTime() >= kAdBreakWarning || !alert || alert->IsRunning()) return;
    if (adTime > ads->GetCappedTime() - kAdBreakWarning) {
        alert->ShowAds();
        adTime = 0;
    }
}

// Other ad types leave the count running.
void LevelManager::OnAdClosed(AdType type) {
    if (type == AdType::VideoReward || type == AdType::Interstitial) adTime = 0;
}

}  // namespace Tidewrack
