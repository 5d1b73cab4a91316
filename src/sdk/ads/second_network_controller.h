#pragma once

#include "engine/scene/routine.h"
#include "engine/services/second_ad_network.h"
#include "engine/services/wall_clock.h"
#include "sdk/ads/incremental_delayed_timer.h"
#include "sdk/ads/mediation_manager.h"

namespace Quorvel {

class AdManager;

/// The back end that runs the consent form and serves the collapsible banner, and app-open ads where the mediation
/// network has none. Asking it for an interstitial or a rewarded video throws `std::logic_error`.
class SecondNetworkController final : public engine::Tracked, public IMediationManager {
public:
    explicit SecondNetworkController(AdManager& manager) : manager(manager) {}
    ~SecondNetworkController() override { starting.Stop(); }

    /// The answer is false when the player has refused, or the form has failed.
    void RequestConsent(std::function<void(bool)> onAnswer) override;
    AdType ActiveAdType() const override { return activeAdType; }
    void SetActiveAdType(AdType kinds) override { activeAdType = kinds; }
    void Init() override;
    void Validate() override {}
    bool IsInterstitialLoaded() const override { NotImplemented(); }
    void LoadInterstitial() override { NotImplemented(); }
    void ShowInterstitial(std::string_view) override { NotImplemented(); }
    bool IsRewardedAdLoaded() const override { NotImplemented(); }
    void LoadRewardedAd() override { NotImplemented(); }
    void ShowRewardedAd(std::string_view) override { NotImplemented(); }
    void HideBanner() override { bannerView.reset(); }
    bool ShowBanner() override;
    bool IsAppOpenSupported() const override { return true; }
    bool IsAppOpenLoaded() const override;
    void LoadAppOpen() override;
    void ShowAppOpen() override;
    void SetInterBackup() override { NotImplemented(); }
    bool IsInterBackup() const override { NotImplemented(); }

private:
    [[noreturn]] static void NotImplemented();

    engine::Routine StartWhenAllowed();
    void LoadBanner();
    void OnAppOpenLoaded(std::unique_ptr<engine::IAppOpenAd> ad);
    void FollowAppOpen();

    AdManager& manager;
    AdType activeAdType = AdType::None;
    engine::RoutineHandle starting;

    std::unique_ptr<engine::IBannerView> bannerView;
    IncrementalDelayedTimer bannerIncrementalDelayedTimer;  ///< Never reset.

    std::unique_ptr<engine::IAppOpenAd> appOpenAd;
    engine::LocalTime appOpenExpireTime;
    IncrementalDelayedTimer appOpenIncrementalDelayedTimer;
};

}  // namespace Quorvel
