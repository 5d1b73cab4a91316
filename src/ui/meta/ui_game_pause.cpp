/*
 * Turns the settings popup into a pause menu, which announces the pause when it opens and the
 * resume when it closes.
 */
#include "ui/meta/ui_game_pause.h"

#include "engine/scene/describe.h"
#include "sdk/ads/ad_manager.h"

namespace Tidewrack {

ENGINE_TYPE(UISetting);
ENGINE_TYPE(UIGamePause);

void UIGamePause::Describe(engine::Type<UIGamePause>& type) {
    type.Base<UISetting>()
        .Field("btnResume", &UIGamePause::btnResume)
        .Required("btnExitGame", &UIGamePause::btnExitGame)
        .Required("pauseEvent", &UIGamePause::pauseEvent)
        .Required("resumeEvent", &UIGamePause::resumeEvent)
        .Required("reloadEvent", &UIGamePause::reloadEvent);
}

void UIGamePause::OnCreate() {
    UISetting::OnCreate();
    btnExitGame->Clicked.Add(this, &UIGamePause::OnExitGame);
}

void UIGamePause::Open() {
    // `exchange` returns the old flag, so a second `Open` without a `Close` between raises no
    // second pause.
    if (!std::exchange(holdsPause, true)) pauseEvent->Raise();
    UISetting::Open();
}

void UIGamePause::Close() {
    holdsPause = false;
    resumeEvent->Raise();
    UISetting::Close();
}

void UIGamePause::OnExitGame() {
    Quorvel::RequestInterstitial("game_pause_reload");
    // Goes out before `Close` raises the resume, so the reload is announced while the pause still
    // holds.
    reloadEvent->Raise();
    Close();
}

}  // namespace Tidewrack
