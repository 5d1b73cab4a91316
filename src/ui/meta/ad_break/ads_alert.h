#pragma once

#include "gameplay/flow/ad_break_alert.h"
#include "gameplay/flow/sound_manager.h"
#include "ui/meta/ad_break/ads_popup_ingame.h"

namespace Tidewrack {

/// Warns of an ad break: it counts down in scaled time, rings, and flies a clock that opens the popup.
class AdsAlert final : public engine::Component, public IAdBreakAlert {
public:
    static void Describe(engine::Type<AdsAlert>& type);
    /// The one created last, or null.
    static AdsAlert* Instance() { return Current().As<AdsAlert>(); }

    /// From `ShowAds` until the popup has gone, or until it is stopped short of opening it.
    bool IsRunning() const override { return isRunning; }
    void ShowAds() override;
    void ForceStopAlertShowAds() override;
    /// The clock's flight, on unscaled time.
    void Play();

private:
    void OnCreate() override;
    void Start() override;
    void OnDisable() override { ResetClock(); }
    engine::Routine CountDown();
    void ResetClock();

    engine::Ref<SoundManager> soundManager;
    engine::Ref<engine::AudioClip> audioTiktok;
    engine::Ref<engine::AudioClip> audioReng;
    engine::Ref<engine::Transform> originalClock;  ///< Where the clock rests.
    engine::Ref<engine::Transform> movingClock;
    engine::Ref<engine::Transform> targetClock;        ///< Where it rings.
    engine::Ref<engine::Transform> targetClock2;       ///< Where it waits during the break.
    engine::Ref<engine::Transform> breakTimeText;      ///< Where the label goes.
    engine::Ref<engine::Transform> breakTimeTextHide;  ///< The label, authored off the screen.
    engine::Ref<engine::Text> textAlert;
    engine::Ref<engine::Object> CooldownAlert;
    engine::Ref<AdsPopupIngame> adsPopupIngame;

    engine::RoutineHandle countdown;
    engine::Vec3 breakTimeHidePosition;
    engine::Vec3 clockTargetPosition;
    engine::Vec3 clockTargetPosition2;
    bool isRunning = false;
};

}  // namespace Tidewrack
