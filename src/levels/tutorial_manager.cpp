/*
 * Adds a guided opening to the ordinary level flow. Creation marks the weapon pickup as trackable,
 * hides the tracker and the staged objects, and starts a routine that waits. The tracker appears
 * when the game starts; once the player's inventory holds a weapon, the routine hides it and
 * activates the staged objects in order.
 */
#include "levels/tutorial_manager.h"

#include "engine/scene/describe.h"

namespace Tidewrack::Tutorial {

using namespace engine;

constexpr float kSecondsBetweenEntrances = 0.5f;

ENGINE_TYPE(TutorialManager);

void TutorialManager::Describe(Type<TutorialManager>& type) {
    type.Base<LevelManager>()
        .Required("targetTracker", &TutorialManager::targetTracker)
        .Required("weaponPickUp", &TutorialManager::weaponPickUp)
        .Field("stagedObjects", &TutorialManager::stagedObjects);
}

void TutorialManager::OnCreate() {
    LevelManager::OnCreate();
    trackableWeaponPickUp = weaponPickUp->Add<TrackableTransform>();
    targetTracker->GetObject().SetActive(false);
    targetTracker->AddTrackable(*trackableWeaponPickUp);
    for (const Ref<Object>& staged : stagedObjects) staged->SetActive(false);
    Run(RunTutorial());
}

void TutorialManager::OnGameStarted() {
    LevelManager::OnGameStarted();
    targetTracker->GetObject().SetActive(true);
}

Routine TutorialManager::RunTutorial() {
    co_await Until([this] { return IsPlayerArmed(); });
    targetTracker->GetObject().SetActive(false);
    for (Object* staged : stagedObjects) {
        // An object may have been destroyed during the waits; its pause still passes.
        if (staged) staged->SetActive(true);
        // Three objects appear at 0, 0.5 and 1 second after the player is armed.
        co_await Seconds(kSecondsBetweenEntrances);
    }
}

bool TutorialManager::IsPlayerArmed() const {
    return player->GetInventory()->HasWeapon();
}

}  // namespace Tidewrack::Tutorial
