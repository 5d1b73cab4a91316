#pragma once

#include "engine/scene/component.h"
#include "engine/services/mediation_network.h"
#include "sdk/ads/incremental_delayed_timer.h"
#include "sdk/ads/mediation_manager.h"

namespace Quorvel {

/// The back end on the mediation network: interstitials, rewarded videos, app-open ads and the ordinary banner. It
/// keeps one ad of each format loaded. It sits on the ad manager's object or below it.
class MediationController final : public engine::Component, public IMediationManager {
public:
    static void Describe(engine::Type<MediationController>& type);

    /// Passes the stored answer on to the network.
    void RequestConsent(std::function<void(bool)> onAnswer) override;
    AdType ActiveAdType() const override { return activeAdType; }
    void SetActiveAdType(AdType kinds) override { activeAdType = kinds; }
    void Init() override;
    void Validate() override;
    bool IsInterstitialLoaded() const override { return IsLoaded(Format::Interstitial); }
    void LoadInterstitial() override { Load(Format::Interstitial); }
    void ShowInterstitial(std::string_view placement) override { Show(Format::Interstitial, placement); }
    bool IsRewardedAdLoaded() const override { return IsLoaded(Format::Rewarded); }
    void LoadRewardedAd() override { Load(Format::Rewarded); }
    void ShowRewardedAd(std::string_view placement) override { Show(Format::Rewarded, placement); }
    void HideBanner() override;
    bool ShowBanner() override;
    bool IsAppOpenSupported() const override { return true; }
    bool IsAppOpenLoaded() const override { return IsLoaded(Format::AppOpen); }
    void LoadAppOpen() override { Load(Format::AppOpen); }
    void ShowAppOpen() override { Show(Format::AppOpen, {}); }
    void SetInterBackup() override { isInterBackup = true; }
    bool IsInterBackup() const override { return isInterBackup; }

private:
    using Format = engine::AdFormat;

    void OnCreate() override;

    void SetUpFormats();
    void Subscribe(Format format);
    void SetUpBanner();

    static bool IsLoaded(Format format);
    void Load(Format format);
    static void Show(Format format, std::string_view placement);

    engine::Color bannerColor = engine::kClear;
    engine::BannerPosition bannerPosition = engine::BannerPosition::BottomCenter;

    IncrementalDelayedTimer interTimer;  ///< The app-open format's too.
    IncrementalDelayedTimer rewardTimer;
    AdType activeAdType = AdType::None;
    bool isInterBackup = false;
    bool subscribed = false;  ///< `Init` may run again, and must not make every notice count twice.
};

}  // namespace Quorvel
