/*
 * Fades the screen through the alpha of `canvasGroup`. `Open` opens the base screen at once and
 * then fades in, while `Close` fades out first and closes the base screen only when that is done.
 */
#include "ui/hud/ui_in_game.h"

#include "engine/scene/describe.h"
#include "engine/widgets/widget_tweens.h"

namespace Tidewrack::InGame {

using namespace engine;

ENGINE_TYPE(UIInGame);

namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void UIInGame::Describe(Type<UIInGame>& type) {
    type.Base<UIScreen>()
        .Found("canvasGroup", &UIInGame::canvasGroup)
        .Required("gun", &UIInGame::gun)
        .Required("playerEvent", &UIInGame::playerEvent);
}

void UIInGame::OnCreate() {
    canvasGroup->SetAlpha(0);
    playerEvent->Register(this, [this](Ref<Character> character) { player = character.As<Player>(); });
    UIScreen::OnCreate();
}

void UIInGame::Open() {
    UIScreen::Open();
    // This also drops a fade-out in progress, whose end would close the screen just reopened.
    KillTweens(canvasGroup);
    TweenAlpha(canvasGroup, 1, kFadeSeconds);
}

void UIInGame::Close() {
    KillTweens(canvasGroup);
    // An invisible screen has no fade to wait for.
    if (canvasGroup->Alpha() == 0) {
        UIScreen::Close();
    } else {
        TweenAlpha(canvasGroup, 0, kFadeSeconds).OnComplete(this, [this] { UIScreen::Close(); });
    }
}

}  // namespace Tidewrack::InGame
