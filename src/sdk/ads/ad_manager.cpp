/*
 * Decides which back end serves a request, and turns requests away when ads are switched off or
 * nothing has started. Init asks for consent; StartBackEnds then finds the mediation back end,
 * splits the kinds of ad between the two and starts them. Methods that need a back end take a set
 * mediation reference as the sign that this has happened. Shown ads come back through OnShowed,
 * which updates the times behind the interstitial cap and the flag that directs a reward.
 */
#include "sdk/ads/ad_manager.h"

#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "sdk/ads/ad_data_handler.h"
#include "sdk/ads/second_network_controller.h"
#include "sdk/config/remote_config.h"

namespace Quorvel {
namespace {

struct Live {
    engine::Ref<AdManager> manager;
};

}  // namespace

ENGINE_TYPE(AdManager);

void AdManager::Describe(engine::Type<AdManager>& type) {
    type.Field("interstitialCappingTime", &AdManager::interstitialCappingTime)
        .Field("shouldCappingTimeOnStart", &AdManager::shouldCappingTimeOnStart)
        .Field("fakePreloadAdType", &AdManager::fakePreloadAdType)
        .Field("fakePreloadTime", &AdManager::fakePreloadTime)
        .Field("shouldInitializeSecondNetwork", &AdManager::shouldInitializeSecondNetwork);
}

engine::Ref<AdManager> AdManager::Instance() {
    return engine::Static<Live>().manager;
}

void AdManager::OnCreate() {
    if (Instance()) {
        engine::Destroy(GetObject());
        return;
    }
    engine::Static<Live>().manager = this;
    GetObject().KeepAcrossScenes();

    // At minus infinity the last ad is infinitely long ago, so the first interstitial is not
    // capped. Left at 0, the times hold it back until 35 seconds of scaled time with the default
    // cap.
    if (!shouldCappingTimeOnStart) LastInterstitialTime = LastRewardTime = -engine::kInfinity;
    OnShowed.Add(this, &AdManager::RecordShow);
    OnGetReward.Add(this, &AdManager::PayReward);

    if (RemoteConfig::Instance().IsDataAvailable()) {
        ReadCappingTime();
    } else {
        RemoteConfig::Instance().DataAvailabled.Add(this, &AdManager::ReadCappingTime);
    }
}

void AdManager::ReadCappingTime() {
    interstitialCappingTime =
        RemoteConfig::Instance().GetFloatConfig("remote_interstitial_capping", interstitialCappingTime);
}

void AdManager::RecordShow(AdType type) {
    // Banners and app-open ads match neither branch: they restart no cap and do not change which
    // request a reward goes to.
    if (type == AdType::Interstitial || type == AdType::InterstitialReward) {
        LastInterstitialTime = engine::Time::Now();
        videoShownLast = false;
    } else if (type == AdType::VideoReward) {
        LastRewardTime = engine::Time::Now();
        videoShownLast = true;
    }
}

void AdManager::Init() {
    if (IsNoAds()) return;
    secondNetwork = std::make_unique<SecondNetworkController>(*this);
    secondNetwork->RequestConsent([this](bool consent) { StartBackEnds(consent); });
}

void AdManager::StartBackEnds(bool consent) {
    AdDataHandler::SetGDPRConsent(consent);
    mediation = GetInChildren<IMediationManager>();
    // One of the two serves the app-open ads.
    const bool mediatesAppOpen = mediation->IsAppOpenSupported();
    if (shouldInitializeSecondNetwork) {
        // App-open ads go to one back end only: this set is 6 when the mediation side takes them,
        // and 6 | 8 = 14 when it does not.
        secondNetwork->SetActiveAdType(AdType::Banner | (mediatesAppOpen ? AdType::None : AdType::AppOpen));
        secondNetwork->Init();
    }
    mediation->RequestConsent({});
    // Rewarded videos need no mention: Banner is 6 and holds the VideoReward bit 4, so 1 | 6 | 8 =
    // 15 covers them. The set must be in place before Init, which leads to the first loads.
    mediation->SetActiveAdType(AdType::Interstitial | AdType::Banner |
                               (mediatesAppOpen ? AdType::AppOpen : AdType::None));
    mediation->Init();
    ShowBanner();
    OnInitialized.Raise();
}

// The object exists from Init on, before consent is answered, so mediation is what shows that
// StartBackEnds has run.
IMediationManager* AdManager::SecondNetwork() const {
    return mediation && shouldInitializeSecondNetwork ? secondNetwork.get() : nullptr;
}

bool AdManager::IsNoAds() const {
    return AdDataHandler::IsNoAds();
}

void AdManager::SetNoAds() {
    AdDataHandler::SetNoAds();
    HideBanner();
}

bool AdManager::ShowBanner() {
    if (IsNoAds()) {
        HideBanner();
        return false;
    }
    if (IMediationManager* second = SecondNetwork()) second->HideBanner();
    return mediation && mediation->ShowBanner();
}

bool AdManager::HideBanner() {
    if (mediation) mediation->HideBanner();
    if (IMediationManager* second = SecondNetwork()) second->HideBanner();
    return true;
}

void AdManager::ShowCollapsibleBanner() {
    // The no-ads test comes before the switch, so such a player gets hidden banners and no
    // exception. Until the back ends have started, nothing happens.
    if (IsNoAds()) {
        HideBanner();
    } else if (!shouldInitializeSecondNetwork) {
        throw std::invalid_argument("the second network is switched off, so the collapsible banner cannot be shown");
    } else if (IMediationManager* second = SecondNetwork()) {
        second->ShowBanner();
        mediation->HideBanner();
    }
}

bool AdManager::HasCollapsible() const {
    return shouldInitializeSecondNetwork && engine::Device::Current().IsPortrait();
}

void AdManager::ShowAppOpen() {
    if (IsNoAds() || !mediation) return;
    (mediation->IsAppOpenSupported() ? *mediation : *secondNetwork).ShowAppOpen();
}

void AdManager::Validate() {
    if (mediation) mediation->Validate();
}

bool AdManager::IsRewardReady() {
    if (!mediation) return false;
    if (mediation->IsRewardedAdLoaded()) return true;
    mediation->LoadRewardedAd();
    return false;
}

}  // namespace Quorvel
