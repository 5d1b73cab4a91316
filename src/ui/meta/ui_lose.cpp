/*
 * Opening the losing screen enables the revive button and starts an image emptying after a delay;
 * the button is withdrawn when the image is empty, while a granted reward raises the revive event
 * and closes the screen.
 */
#include "ui/meta/ui_lose.h"

#include "engine/scene/describe.h"
#include "engine/widgets/widget_tweens.h"

namespace Tidewrack::EndGame {

using namespace engine;

ENGINE_TYPE(UILose);

namespace {

constexpr float kCountdownDelay = 2.1f;

}  // namespace

void UILose::Describe(Type<UILose>& type) {
    type.Base<UIEndGame>()
        .Field("onTime", &UILose::onTime)
        .Required("imgOn", &UILose::imgOn)
        .Required("reviveEvent", &UILose::reviveEvent);
}

void UILose::Open() {
    adButton->SetInteractable(true);
    // A tween left from an earlier opening would go on emptying the image and withdraw the button
    // too soon.
    KillTweens(imgOn);
    imgOn->SetFill(1);
    // With `onTime` at 3, the offer ends 2.1 + 3 = 5.1 s after opening.
    TweenFill(imgOn, 0, onTime).Delay(kCountdownDelay).OnComplete(this, [this] { WithdrawRevive(); });
    UIEndGame::Open();
}

void UILose::WithdrawRevive() {
    adButton->GetObject().SetActive(false);
    adButton->SetInteractable(false);
}

void UILose::HandleReward() {
    reviveEvent->Raise();
    Close();
}

}  // namespace Tidewrack::EndGame
