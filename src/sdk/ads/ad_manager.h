#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "sdk/ads/mediation_manager.h"

namespace Quorvel {

/// Each is optional, and none is called once `owner` has ended.
struct InterstitialCallbacks {
    engine::Owner owner;
    std::function<void()> onShowed;
    std::function<void()> onClosed;
    std::function<void()> onGetReward;  ///< Never called; a request that has one is not waived for a no-ads player.
    std::function<void()> onShowFailed;
};

/// The game's one way to ads. Until consent has been asked for, and all through a run that began with ads switched
/// off, it has no back ends and acts as if nothing were loaded.
class AdManager final : public engine::Component {
public:
    static void Describe(engine::Type<AdManager>& type);

    /// Empty when there is none.
    static engine::Ref<AdManager> Instance();

    /// Asks for consent, then starts the back ends.
    void Init();
    bool IsNoAds() const;
    void SetNoAds();

    bool ShowBanner();
    bool HideBanner();
    /// Throws `std::invalid_argument` when the second network is switched off.
    void ShowCollapsibleBanner();
    bool HasCollapsible() const;
    void ShowAppOpen();
    /// Opens the mediation network's test tool.
    void Validate();

    /// False when none is loaded or the last ad was too recent; such a refusal is reported as a failure and a close.
    bool ShowInterstitial(std::string placement, InterstitialCallbacks callbacks = {});
    /// Seconds of scaled time until an interstitial is no longer capped; negative after that.
    float GetCappedTime() const;

    /// Asks for a load when it is not.
    bool IsRewardReady();
    /// Shows a rewarded video, or else an interstitial that pays when it closes. `onRewarded` runs at most once, for
    /// this request's own ad, and only while `owner` lives.
    RewardAdStatus ShowAdsReward(engine::Owner owner, std::function<void()> onRewarded, std::string placement,
                                 bool isAutoLog);

    engine::Event<> OnInitialized;
    engine::Event<AdType> OnLoaded;
    engine::Event<AdType> OnFailedToLoad;
    engine::Event<AdType> OnShowed;
    engine::Event<AdType> OnShowFailed;
    engine::Event<AdType> OnClosed;
    engine::Event<> OnGetReward;

    // In scaled time.
    float LastInterstitialTime = 0;
    float LastRewardTime = 0;

private:
    class InterstitialRequest;

    struct RewardRequest {
        engine::Owner owner;
        std::function<void()> onRewarded;
        std::string placement;
    };

    void OnCreate() override;

    void ReadCappingTime();
    void RecordShow(AdType type);
    void StartBackEnds(bool consent);
    /// Null unless it has been started.
    IMediationManager* SecondNetwork() const;

    bool IsInterstitialLoaded() const { return mediation && mediation->IsInterstitialLoaded(); }
    void BeginInterstitial(std::string placement, InterstitialCallbacks callbacks);
    void PayReward();

    float interstitialCappingTime = 35;  ///< Scaled seconds from any full-screen ad but an app-open one.
    bool shouldCappingTimeOnStart = true;
    AdType fakePreloadAdType = AdType::Interstitial;
    float fakePreloadTime = 0.3f;
    bool shouldInitializeSecondNetwork = true;

    engine::Ref<IMediationManager> mediation;  ///< Empty until the back ends are started.
    std::unique_ptr<IMediationManager> secondNetwork;

    // Only the newest request of each kind can still be paid, and a reward belongs to the kind that was shown last.
    // So a skipped or failed ad pays nothing later, however late a network reports a reward.
    std::optional<RewardRequest> videoRequest;
    std::optional<RewardRequest> backupRequest;
    bool videoShownLast = true;
};

/// How the game asks for a rewarded ad: logged, and skipped when there is no ad manager.
void RequestReward(engine::Owner owner, std::string placement, std::function<void()> onRewarded);
/// The same for an interstitial, whose outcome nobody waits for.
void RequestInterstitial(std::string placement);

}  // namespace Quorvel
