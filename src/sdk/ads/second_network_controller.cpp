/*
 * Settles consent, then starts the second ad network and keeps a banner or an app-open ad
 * supplied. `Init` runs a routine that waits until ads may be requested, starts the network and
 * asks for the first app-open ad. A failed load is tried again after a growing delay, and an ad
 * that closes or fails to show is followed by a new load. The manager learns of app-open results
 * through its events. Both kinds check the active kinds first, so these must be set before
 * anything loads.
 */
#include "sdk/ads/second_network_controller.h"

#include "engine/motion/tween.h"
#include "engine/services/consent_service.h"
#include "engine/services/service.h"
#include "engine/storage/settings.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/analytics/analytics.h"

namespace Quorvel {
namespace {

constexpr std::chrono::hours kAppOpenLifetime(4);
constexpr float kMicrosPerUnit = 1'000'000;

engine::ISecondAdNetwork& Network() {
    return engine::Service<engine::ISecondAdNetwork>();
}

engine::IConsentService& Consent() {
    return engine::Service<engine::IConsentService>();
}

}  // namespace

void SecondNetworkController::NotImplemented() {
    throw std::logic_error("not implemented: the second network has no interstitials or rewarded videos");
}

void SecondNetworkController::RequestConsent(std::function<void(bool)> onAnswer) {
    // An error always answers false, whereas a missing answer without an error counts as consent.
    const auto finish = [onAnswer](const std::optional<std::string>& error) {
        if (onAnswer) onAnswer(!error && Consent().Answer().value_or(true));
    };
    Consent().UpdateInformation(this, [this, finish](const std::optional<std::string>& error) {
        if (error) {
            finish(error);
        } else {
            Consent().ShowFormIfRequired(this, finish);
        }
    });
}

void SecondNetworkController::Init() {
    // The handle is kept so that the destructor can stop a routine that is still waiting.
    starting = manager.Run(StartWhenAllowed());
}

engine::Routine SecondNetworkController::StartWhenAllowed() {
    while (!Consent().CanRequestAds()) co_await engine::NextFrame();
    Network().Start(this, [this] { LoadAppOpen(); });
    Network().ForegroundChanged.Add(this, [this](bool inForeground) {
        // Goes through the manager instead of showing the ad directly.
        if (inForeground) manager.ShowAppOpen();
    });
}

bool SecondNetworkController::ShowBanner() {
    if (!Contains(activeAdType, AdType::Banner)) return false;
    HideBanner();
    bannerView = Network().CreateAdaptiveBanner(engine::Settings::Current()["secondBannerUnit"].Text());
    bannerView->LoadFailed.Add(this, [this] {
        const float delay = bannerIncrementalDelayedTimer.GetRecommendedValueAndIncrease();
        // The retry is bound to the view, not to this controller, because `LoadBanner` uses
        // `bannerView` unchecked and `HideBanner` clears it.
        engine::DelayedCall(bannerView.get(), delay, [this] { LoadBanner(); }).Unscaled();
    });
    LoadBanner();
    return true;
}

void SecondNetworkController::LoadBanner() {
    bannerView->Load({.extras = {{"collapsible", "bottom"}}});
    bannerView->Show();
}

bool SecondNetworkController::IsAppOpenLoaded() const {
    // An ad that arrived at 10:00 counts as loaded until just before 14:00.
    return appOpenAd && appOpenAd->CanShow() && engine::LocalNow() < appOpenExpireTime;
}

void SecondNetworkController::LoadAppOpen() {
    if (!Contains(activeAdType, AdType::AppOpen)) return;
    // The old ad goes before the request, so `IsAppOpenLoaded` is false until a new one arrives.
    appOpenAd.reset();
    Network().LoadAppOpen(this, engine::Settings::Current()["secondAppOpenUnit"].Text(),
                          [this](auto ad) { OnAppOpenLoaded(std::move(ad)); });
}

void SecondNetworkController::OnAppOpenLoaded(std::unique_ptr<engine::IAppOpenAd> ad) {
    if (!ad) {
        manager.OnFailedToLoad.Raise(AdType::AppOpen);
        const float delay = appOpenIncrementalDelayedTimer.GetRecommendedValueAndIncrease();
        engine::DelayedCall(this, delay, [this] { LoadAppOpen(); }).Unscaled();
        return;
    }
    appOpenIncrementalDelayedTimer.Reset();
    appOpenAd = std::move(ad);
    appOpenExpireTime = engine::LocalNow() + kAppOpenLifetime;
    // The handlers go on before `OnLoaded` is raised, so that a listener may show the ad at once
    // without an event being missed.
    FollowAppOpen();
    manager.OnLoaded.Raise(AdType::AppOpen);
}

void SecondNetworkController::FollowAppOpen() {
    // The amount comes in millionths: 2,500 micros are reported as 0.0025.
    appOpenAd->Paid.Add(this, [](std::int64_t micros) {
        if (IAnalyticsRevenue* revenue = Analytics::Revenue()) revenue->SendAOARevenue(micros / kMicrosPerUnit);
    });
    appOpenAd->Opened.Add(this, [this] { manager.OnShowed.Raise(AdType::AppOpen); });
    appOpenAd->Closed.Add(this, [this] {
        manager.OnClosed.Raise(AdType::AppOpen);
        LoadAppOpen();
    });
    appOpenAd->Failed.Add(this, [this] {
        manager.OnShowFailed.Raise(AdType::AppOpen);
        LoadAppOpen();
    });
}

void SecondNetworkController::ShowAppOpen() {
    if (IsAppOpenLoaded()) appOpenAd->Show();
}

}  // namespace Quorvel
