/*
 * Runs the warning before an ad break in two stages. `ShowAds` starts the `CountDown` routine,
 * which ends by calling `Play`; that starts the clock's tweens together, spaced by their delays,
 * and one of them opens the popup. `isRunning` covers both stages and the popup, and is cleared
 * when the popup is deactivated. `ResetClock` is the common way back to rest, used before each
 * stage and after a stop.
 */
#include "ui/meta/ad_break/ads_alert.h"

#include "engine/motion/transform_tweens.h"
#include "engine/scene/describe.h"

namespace Tidewrack {
namespace {

using engine::Ease;

constexpr int kCountdownSeconds = 5;
constexpr float kRingSeconds = 0.5f;
constexpr float kMoveSeconds = 0.3f;
// Delays count from the start of `Play`, not from the end of the tween before.
constexpr float kShrinkDelay = 0.3f;
constexpr float kStepAsideDelay = 1.1f;

// The clock's scale.
constexpr float kResting = 0.5f;
constexpr float kRinging = 1.3f;
constexpr float kWaiting = 0.6f;

}  // namespace

ENGINE_TYPE(AdsAlert);

void AdsAlert::Describe(engine::Type<AdsAlert>& type) {
    type.Required("soundManager", &AdsAlert::soundManager)
        .Field("audioTiktok", &AdsAlert::audioTiktok)
        .Field("audioReng", &AdsAlert::audioReng)
        .Required("originalClock", &AdsAlert::originalClock)
        .Required("movingClock", &AdsAlert::movingClock)
        .Required("targetClock", &AdsAlert::targetClock)
        .Required("targetClock2", &AdsAlert::targetClock2)
        .Required("breakTimeText", &AdsAlert::breakTimeText)
        .Required("breakTimeTextHide", &AdsAlert::breakTimeTextHide)
        .Required("textAlert", &AdsAlert::textAlert)
        .Required("CooldownAlert", &AdsAlert::CooldownAlert)
        .Required("adsPopupIngame", &AdsAlert::adsPopupIngame)
        .Operation("ShowAds", &AdsAlert::ShowAds);
}

void AdsAlert::ShowAds() {
    // A call during a running alert is ignored, so the countdown doesn't start over.
    if (std::exchange(isRunning, true)) return;
    countdown.Stop();
    countdown = Run(CountDown());
}

void AdsAlert::ForceStopAlertShowAds() {
    countdown.Stop();
    CooldownAlert->SetActive(false);
    ResetClock();
    // An open popup clears `isRunning` itself, through the handler set in `OnCreate`. Before that
    // nothing would, so the flag is cleared here.
    if (adsPopupIngame->GetObject().IsActiveInHierarchy()) {
        adsPopupIngame->Close();
    } else {
        isRunning = false;
    }
}

void AdsAlert::Play() {
    GetTransform().SetAsLastSibling();
    ResetClock();
    isRunning = true;
    // `ResetClock` has just hidden the clock, so it has to be shown after that call.
    movingClock->GetObject().SetActive(true);

    // The flight to the first target, the shaking and the growth share the first 0.5 seconds, and
    // the popup opens at their end. They are unscaled, so they go on if the game's time stands
    // still.
    engine::TweenPosition(movingClock, clockTargetPosition, kRingSeconds).Ease(Ease::InOutQuad).Unscaled();
    engine::ShakeRotation(movingClock, kRingSeconds, {.strength = engine::Vec3(90), .vibrato = 30})
        .Ease(Ease::InOutQuad)
        .Unscaled();
    engine::TweenScale(movingClock, kRinging, kRingSeconds).Ease(Ease::InOutQuad).Unscaled().OnComplete(this, [this] {
        adsPopupIngame->Open();
        adsPopupIngame->GetTransform().SetAsFirstSibling();
    });
    // Shrinking runs from 0.3 to 0.6 seconds and ends with the button sound.
    engine::TweenScale(movingClock, kWaiting, kMoveSeconds)
        .Ease(Ease::InBack)
        .Delay(kShrinkDelay)
        .Unscaled()
        .OnComplete(this, [this] { soundManager->PlaySFXButton(); });

    // From 1.1 to 1.4 seconds the clock moves to its waiting place while the label slides in.
    engine::TweenPosition(movingClock, clockTargetPosition2, kMoveSeconds).Delay(kStepAsideDelay).Unscaled();
    engine::TweenPosition(breakTimeTextHide, breakTimeText->LocalPosition(), kMoveSeconds, engine::Space::Local)
        .Delay(kStepAsideDelay)
        .Unscaled();
}

void AdsAlert::OnCreate() {
    Current() = this;
    CooldownAlert->SetActive(false);
    movingClock->GetObject().SetActive(false);
    adsPopupIngame->GetObject().Deactivated.Add(this, [this] {
        isRunning = false;
        ResetClock();
    });
}

void AdsAlert::Start() {
    breakTimeText->GetObject().SetActive(false);
    // Read once, before the label is ever moved; `ResetClock` sends it back here.
    breakTimeHidePosition = breakTimeTextHide->LocalPosition();
    clockTargetPosition = targetClock->Position();
    clockTargetPosition2 = targetClock2->Position();
    adsPopupIngame->CreateCanvas();
}

engine::Routine AdsAlert::CountDown() {
    ResetClock();
    GetTransform().SetAsLastSibling();

    engine::Transform& holder = *CooldownAlert->GetTransform().Parent();
    engine::KillTweens(holder);
    // The scale to grow to has to be read before the next line sets it to zero.
    engine::TweenScale(holder, holder.LocalScale(), kMoveSeconds).Ease(Ease::OutBack);
    holder.SetLocalScale(0);
    CooldownAlert->SetActive(true);
    movingClock->GetObject().SetActive(true);

    // Shows 5, 4, 3, 2 and 1 for a second each, with a tick at every step; zero is never shown.
    for (int left = kCountdownSeconds; left > 0; --left) {
        textAlert->SetFormatted("Breaktime in \n<color=red>{0}s</color>", left);
        soundManager->PlaySFX(audioTiktok);
        co_await engine::Seconds(1);
    }
    co_await engine::NextFrame();
    soundManager->PlaySFX(audioReng);
    CooldownAlert->SetActive(false);
    Play();
}

void AdsAlert::ResetClock() {
    // A move that is still to come would bring the label in after the break is over.
    engine::KillTweens(breakTimeTextHide);
    // Tweens go before the pose is set, since one still running would move the clock away again.
    // This also drops the callback that opens the popup, so a stop in the middle of the flight
    // keeps it closed.
    engine::KillTweens(movingClock);
    movingClock->GetObject().SetActive(false);
    movingClock->SetPose(originalClock->Position(), originalClock->Rotation());
    movingClock->SetLocalScale(kResting);
    breakTimeTextHide->SetLocalPosition(breakTimeHidePosition);
}

}  // namespace Tidewrack
