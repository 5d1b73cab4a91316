/*
 * Fades a cover and its spinning indicator in and out. Open shows the canvas before the fade,
 * whereas Close leaves it up until the fade is over and OnFadedOut takes it down. Either call
 * cancels the other's fades, so an interrupted one doesn't report its end.
 */
#include "ui/meta/loading_ui.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/widgets/widget_tweens.h"

using namespace engine;

ENGINE_TYPE(LoadingUI);

namespace {

constexpr float kFadeSeconds = 0.3f;

}  // namespace

void LoadingUI::Describe(Type<LoadingUI>& type) {
    type.Base<UICanvas>()
        .Field("loadingIndicatorSpeed", &LoadingUI::loadingIndicatorSpeed)
        .Required("loadingIndicator", &LoadingUI::loadingIndicator)
        .Required("image", &LoadingUI::image)
        .Required("loadingTransitionCompletedEvent", &LoadingUI::loadingTransitionCompletedEvent);
}

void LoadingUI::OnCreate() {
    image->SetAlpha(0);
    loadingIndicator->SetAlpha(0);
    GetTransform().SetAsFirstSibling();
    UICanvas::OnCreate();
}

void LoadingUI::Open() {
    UICanvas::Open();
    // Without this, a fade-out still under way could finish later and close the canvas that was
    // just opened.
    StopFades();
    TweenAlpha(loadingIndicator, 1, kFadeSeconds);
    TweenAlpha(image, 1, kFadeSeconds).OnComplete(this, [this] { loadingTransitionCompletedEvent->Raise(false); });
    Run(Spin());
}

void LoadingUI::Close() {
    StopFades();
    TweenAlpha(image, 0, kFadeSeconds).Ease(Ease::InQuad);
    // Both fades take equally long, so the end of this one stands for both.
    TweenAlpha(loadingIndicator, 0, kFadeSeconds).OnComplete(this, [this] { OnFadedOut(); });
}

void LoadingUI::StopFades() {
    KillTweens(image);
    KillTweens(loadingIndicator);
}

void LoadingUI::OnFadedOut() {
    UICanvas::Close();
    // Spin has no end of its own and would go on turning the hidden indicator.
    StopRoutines();
    loadingTransitionCompletedEvent->Raise(true);
    GetTransform().SetAsFirstSibling();
}

Routine LoadingUI::Spin() {
    for (Vec3 angles = loadingIndicator->GetTransform().EulerAngles();;) {
        // The angle is kept here and not read back from the transform. A speed of 180 turns it 3.6
        // degrees in a 0.02 s frame.
        angles.z -= loadingIndicatorSpeed * Time::Delta();
        loadingIndicator->GetTransform().SetEulerAngles(angles);
        co_await NextFrame();
    }
}
