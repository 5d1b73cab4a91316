/*
 * Opening the popup fills in the level's place and objective, then starts a routine that works by
 * timed waits. After a pause for reading, the popup fades while its objective box shrinks and
 * flies to the destination. An effect is then switched on, and the popup closes once that effect
 * has had its time.
 */
#include "ui/meta/ui_intro_screen.h"

#include "engine/motion/transform_tweens.h"
#include "engine/scene/describe.h"
#include "engine/widgets/widget_tweens.h"

namespace Quorvel::Skitterden {

using namespace engine;

ENGINE_TYPE(UIIntroScreen);

namespace {

constexpr float kReadingSeconds = 1.5f;
constexpr float kVanishSeconds = 0.5f;
constexpr float kFlightSeconds = 0.3f;

}  // namespace

void UIIntroScreen::Describe(Type<UIIntroScreen>& type) {
    type.Base<UIPopup>()
        .Required("levelInfoSO", &UIIntroScreen::levelInfoSO)
        .Required("txtLocation", &UIIntroScreen::txtLocation)
        .Required("contentSizeFitter", &UIIntroScreen::contentSizeFitter)
        .Required("txtObjective", &UIIntroScreen::txtObjective)
        .Required("destination", &UIIntroScreen::destination)
        .Required("objectiveBox", &UIIntroScreen::objectiveBox)
        .Required("canvasGroup", &UIIntroScreen::canvasGroup)
        .Required("fx", &UIIntroScreen::fx);
}

void UIIntroScreen::Open() {
    UIPopup::Open();
    txtLocation->SetText(levelInfoSO->LocationName());
    txtObjective->SetText(levelInfoSO->MissionObjective());
    // Runs after both texts are set, so that the layout is worked out from the new words.
    contentSizeFitter->LayOut();
    Run(FlyAwayAndClose());
}

Routine UIIntroScreen::FlyAwayAndClose() {
    co_await Seconds(kReadingSeconds);
    TweenAlpha(canvasGroup, 0, kVanishSeconds);
    TweenScale(objectiveBox, 0.0f, kVanishSeconds);
    TweenPosition(objectiveBox, destination->Position(), kFlightSeconds);
    // The wait follows the 0.3 s flight and not the 0.5 s fade, so the effect starts while the
    // last 0.2 s of fading and shrinking still runs.
    co_await Seconds(kFlightSeconds);
    fx->GetObject().SetActive(true);
    co_await Seconds(fx->Duration());
    Close();
}

}  // namespace Quorvel::Skitterden
