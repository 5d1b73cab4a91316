/*
 * Brings a canvas group to a given alpha, over time with Fade or at once with Jump. Either way an
 * optional callback follows once the alpha is reached. Durations and eases are described as fields
 * for the callers to pass in.
 */
#include "ui/framework/fade_transition.h"

#include "engine/scene/describe.h"
#include "engine/widgets/widget_tweens.h"

namespace Quorvel::Skitterden {

ENGINE_TYPE(FadeTransition);

void FadeTransition::Describe(engine::Type<FadeTransition>& type) {
    type.Found("canvasGroup", &FadeTransition::canvasGroup)
        .Field("openDuration", &FadeTransition::openDuration)
        .Field("closeDuration", &FadeTransition::closeDuration)
        .Field("openEase", &FadeTransition::openEase)
        .Field("closeEase", &FadeTransition::closeEase);
}

void FadeTransition::Fade(float alpha, float seconds, engine::Ease ease, Callback callback) {
    // Ends the earlier fade first, so that an opening and a closing do not pull at the same alpha.
    engine::KillTweens(canvasGroup);
    const engine::Tween fade = engine::TweenAlpha(canvasGroup, alpha, seconds).Ease(ease).Unscaled();
    if (callback) fade.OnComplete(this, std::move(callback));
}

void FadeTransition::Jump(float alpha, const Callback& callback) {
    canvasGroup->SetAlpha(alpha);
    if (callback) callback();
}

}  // namespace Quorvel::Skitterden
