/*
 * Links the end screen, the loading overlay and the loading of levels through events. A result is
 * held in pendingResult until the overlay reports that its transition is complete, and Continue
 * then asks for the next level on a victory or the same one on a loss. Pause and Resume work apart
 * from this, on a stack of time scales.
 */
#include "gameplay/flow/game_manager.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"

namespace Tidewrack {

using namespace engine;

ENGINE_TYPE(GameManager);

void GameManager::Describe(Type<GameManager>& type) {
    type.Required("camera", &GameManager::camera)
        .Required("loadNextLevelWithGameResultEvent", &GameManager::loadNextLevelWithGameResultEvent)
        .Required("loadingEvent", &GameManager::loadingEvent)
        .Required("loadingCompletedTransitionEvent", &GameManager::loadingCompletedTransitionEvent)
        .Required("loadNextLevelEvent", &GameManager::loadNextLevelEvent)
        .Required("reloadLevelEvent", &GameManager::reloadLevelEvent)
        .Required("reviveEvent", &GameManager::reviveEvent)
        .Required("levelStartedEvent", &GameManager::levelStartedEvent)
        .Required("levelUnloaded", &GameManager::levelUnloaded)
        .Required("pauseEvent", &GameManager::pauseEvent)
        .Required("resumeEvent", &GameManager::resumeEvent);
}

void GameManager::OnCreate() {
    reviveEvent->Register(this, &GameManager::OnRevive);
    GetObject().KeepAcrossScenes();
    loadNextLevelWithGameResultEvent->Register(this, &GameManager::OnLoadNextLevelWithGameResult);
    levelStartedEvent->Register(this, &GameManager::OnLevelStarted);
    levelUnloaded->Register(this, &GameManager::OnLevelUnloaded);
    pauseEvent->Register(this, &GameManager::Pause);
    resumeEvent->Register(this, &GameManager::Resume);
}

void GameManager::OnLoadNextLevelWithGameResult(GameResult gameResult) {
    if (pendingResult) return;
    pendingResult = gameResult;
    loadingEvent->Raise();
    loadingCompletedTransitionEvent->RegisterOnce(this, &GameManager::Continue);
}

void GameManager::Continue() {
    // Emptied before the event goes out, so that the next request is accepted again. There is a
    // value here because it is set before Continue is registered.
    switch (*std::exchange(pendingResult, std::nullopt)) {
        case GameResult::Victory: loadNextLevelEvent->Raise(); break;
        case GameResult::Lose: reloadLevelEvent->Raise(); break;
        default: throw std::out_of_range("gameResult");
    }
}

void GameManager::Pause() {
    // Pausing twice from scale 1 stores 1 and then 0, so the first Resume stays at 0 and the
    // second returns to 1.
    timeScaleStack.push_back(Time::Scale());
    Time::SetScale(0);
}

void GameManager::Resume() {
    // A Resume without a Pause sets the scale to 1.
    Time::SetScale(timeScaleStack.empty() ? 1 : timeScaleStack.back());
    if (!timeScaleStack.empty()) timeScaleStack.pop_back();
}

}  // namespace Tidewrack
