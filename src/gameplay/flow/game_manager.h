#pragma once

#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/channel.h"
#include "gameplay/combat/game_result.h"

namespace Tidewrack {

/// Turns an end screen's wish to go on into a load behind the overlay, shows the master camera between levels, and
/// keeps the stack of pauses.
class GameManager final : public engine::Component {
public:
    static void Describe(engine::Type<GameManager>& type);

private:
    void OnCreate() override;
    /// A request made while another waits for the overlay is dropped.
    void OnLoadNextLevelWithGameResult(GameResult gameResult);
    void Continue();
    void OnRevive() { levelStartedEvent->Raise(); }
    void OnLevelStarted(engine::Void) { camera->GetObject().SetActive(false); }
    void OnLevelUnloaded() { camera->GetObject().SetActive(true); }
    void Pause();
    void Resume();

    engine::Ref<engine::Camera> camera;
    engine::Ref<GameResultEvent> loadNextLevelWithGameResultEvent;
    engine::Ref<engine::VoidEvent> loadingEvent;
    engine::Ref<engine::BoolEvent> loadingCompletedTransitionEvent;
    engine::Ref<engine::VoidEvent> loadNextLevelEvent;
    engine::Ref<engine::VoidEvent> reloadLevelEvent;
    engine::Ref<engine::AnyChannel> reviveEvent;
    engine::Ref<engine::VoidEvent> levelStartedEvent;
    engine::Ref<engine::IntEvent> levelUnloaded;
    engine::Ref<engine::VoidEvent> pauseEvent;
    engine::Ref<engine::VoidEvent> resumeEvent;

    std::vector<float> timeScaleStack;
    std::optional<GameResult> pendingResult;
};

}  // namespace Tidewrack
