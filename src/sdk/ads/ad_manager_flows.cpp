// The ad manager's two ways to a full-screen ad: the interstitial and the rewarded request.

#include "engine/core/time.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/quorvel_connector.h"
#include "sdk/analytics/analytics.h"
#include "sdk/connectivity/internet_checker.h"

namespace Quorvel {
namespace {

// The owner is tested at the moment of the call, because an ad can outlast it.
void Call(engine::Owner owner, const std::function<void()>& callback) {
    if (callback && !owner.WasDestroyed()) callback();
}

}  // namespace

/// Follows one interstitial until it has closed or failed. It lives in its own handlers, and goes with them.
class AdManager::InterstitialRequest final : public engine::Tracked {
public:
    InterstitialRequest(AdManager& manager, std::string placement, InterstitialCallbacks callbacks)
        : manager(manager), placement(std::move(placement)), callbacks(std::move(callbacks)) {}

    // Has to run before the ad is shown, so that no notice is missed. The closed and failed
    // handlers hold the shared pointer and keep the request alive; the address given with each
    // handler is the key that Unsubscribe removes by.
    static void Follow(std::shared_ptr<InterstitialRequest> request) {
        AdManager& manager = request->manager;
        manager.OnShowed.AddOnce(request.get(), &InterstitialRequest::Showed);
        manager.OnClosed.AddOnce(request.get(), [request] { request->Closed(); });
        manager.OnShowFailed.AddOnce(request.get(), [request] { request->Failed(); });
    }

    /// Another request may have taken the ad while the curtain was up.
    void Show() {
        if (manager.IsInterstitialLoaded()) {
            manager.mediation->ShowInterstitial(placement);
        } else {
            Failed();
        }
    }

private:
    void Showed() { Call(callbacks.owner, callbacks.onShowed); }

    void Closed() {
        // Unsubscribing comes before the callback, which may ask for another interstitial. If that
        // one is refused as too recent, OnShowFailed is raised at once, and this request would
        // otherwise take it as its own failure.
        Unsubscribe();
        if (const ILevelData* level = QuorvelConnector::Current().LevelData) {
            Analytics::Instance().LogInterstitial(level->Level(), placement);
        }
        Call(callbacks.owner, callbacks.onClosed);
    }

    void Failed() {
        Unsubscribe();
        Call(callbacks.owner, callbacks.onShowFailed);
    }

    // An ad ends as closed or as failed, so the handler for the other outcome has to go too, or it
    // would keep the request alive.
    void Unsubscribe() {
        for (auto* event : {&manager.OnShowed, &manager.OnClosed, &manager.OnShowFailed}) event->Remove(this);
    }

    AdManager& manager;
    std::string placement;
    InterstitialCallbacks callbacks;
};

bool AdManager::ShowInterstitial(std::string placement, InterstitialCallbacks callbacks) {
    if (IsNoAds() && !callbacks.onGetReward) {
        // Acts out an ad that was shown and closed, so that a caller waiting for either goes on.
        // RecordShow hears the raised OnShowed as well, so the cap restarts as after a real ad.
        Call(callbacks.owner, callbacks.onShowed);
        OnShowed.Raise(AdType::Interstitial);
        Call(callbacks.owner, callbacks.onClosed);
        OnClosed.Raise(AdType::Interstitial);
        return true;
    }

    if (!IsInterstitialLoaded()) {
        Analytics::Instance().LogEvent("Monetize_no_interstitial");
        if (mediation) mediation->LoadInterstitial();
    } else if (GetCappedTime() <= 0) {
        BeginInterstitial(std::move(placement), std::move(callbacks));
        return true;
    }

    // Both refusals, nothing loaded and too recent, end here. The failure is followed by a close,
    // so a caller that handles only onClosed still continues.
    Call(callbacks.owner, callbacks.onShowFailed);
    Call(callbacks.owner, callbacks.onClosed);
    OnShowFailed.Raise(AdType::Interstitial);
    OnClosed.Raise(AdType::Interstitial);
    return false;
}

void AdManager::BeginInterstitial(std::string placement, InterstitialCallbacks callbacks) {
    const auto request = std::make_shared<InterstitialRequest>(*this, std::move(placement), std::move(callbacks));
    InterstitialRequest::Follow(request);
    IFakePreloaderAd* curtain = QuorvelConnector::Current().FakePreloaderAd;
    if (curtain && Contains(fakePreloadAdType, AdType::Interstitial) && fakePreloadTime > 0) {
        curtain->OpenFor(fakePreloadTime, [request] { request->Show(); });
    } else {
        request->Show();
    }
}

// The later of the two times counts. With a cap of 35, an interstitial at 100 and a video at 120,
// the result at 130 is 35 - (130 - 120) = 25; at 155 it is 0, which ShowInterstitial accepts.
float AdManager::GetCappedTime() const {
    return interstitialCappingTime - (engine::Time::Now() - std::max(LastInterstitialTime, LastRewardTime));
}

// Tries a video, then an interstitial, without looking at the cap or the no-ads switch. The status
// tells what was started; payment comes later, through OnGetReward and PayReward.
RewardAdStatus AdManager::ShowAdsReward(engine::Owner owner, std::function<void()> onRewarded, std::string placement,
                                        bool isAutoLog) {
    const auto log = [isAutoLog](std::string_view eventName) {
        if (isAutoLog) Analytics::Instance().LogEvent(eventName);
    };

    if (InternetChecker* watch = InternetChecker::Instance(); watch && !watch->CheckInternet()) {
        log("Monetize_reward_no_internet");
        log("Monetize_interstitial_no_internet");
        return RewardAdStatus::NoInternet;
    }
    if (IsRewardReady()) {
        mediation->ShowRewardedAd(placement);
        videoRequest = {owner, std::move(onRewarded), std::move(placement)};
        return RewardAdStatus::ShowVideoReward;
    }
    log("Monetize_no_reward");
    if (IsInterstitialLoaded()) {
        // Must be set before the show: it makes the mediation controller raise OnGetReward when
        // this interstitial closes, which an ordinary one does not do.
        mediation->SetInterBackup();
        mediation->ShowInterstitial(placement);
        backupRequest = {owner, std::move(onRewarded), std::move(placement)};
        return RewardAdStatus::ShowInterstitialReward;
    }
    log("Monetize_no_interstitial");
    log("Monetize_no_reward_no_interstitial");
    if (isAutoLog) OnShowFailed.Raise(AdType::VideoReward);
    return RewardAdStatus::NoVideoNoInterstitialReward;
}

void AdManager::PayReward() {
    // The slot is emptied before the callback runs, so a repeated reward finds nothing to pay, and
    // a new request made by the callback is not wiped. After a skipped video and then a backup
    // interstitial, videoShownLast is false, so closing pays backupRequest and leaves videoRequest
    // alone.
    const auto request = std::exchange(videoShownLast ? videoRequest : backupRequest, std::nullopt);
    if (!request) return;
    if (const ILevelData* level = QuorvelConnector::Current().LevelData) {
        Analytics::Instance().LogRewardedVideo(level->Level(), request->placement);
    }
    Call(request->owner, request->onRewarded);
}

void RequestReward(engine::Owner owner, std::string placement, std::function<void()> onRewarded) {
    if (AdManager* manager = AdManager::Instance()) {
        manager->ShowAdsReward(owner, std::move(onRewarded), std::move(placement), true);
    }
}

void RequestInterstitial(std::string placement) {
    if (AdManager* manager = AdManager::Instance()) manager->ShowInterstitial(std::move(placement));
}

}  // namespace Quorvel
