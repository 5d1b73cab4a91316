#pragma once

#include <functional>
#include <string_view>

#include "sdk/ads/ad_type.h"

namespace Quorvel {

/// A back end of the `AdManager`, which it reports to by raising the manager's events.
class IMediationManager {
public:
    virtual ~IMediationManager() = default;

    /// `onAnswer` may be empty.
    virtual void RequestConsent(std::function<void(bool)> onAnswer) = 0;
    /// The kinds that it may load.
    virtual AdType ActiveAdType() const = 0;
    virtual void SetActiveAdType(AdType kinds) = 0;
    virtual void Init() = 0;
    /// Opens the network's own test tool.
    virtual void Validate() = 0;
    virtual bool IsInterstitialLoaded() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial(std::string_view placement) = 0;
    virtual bool IsRewardedAdLoaded() const = 0;
    virtual void LoadRewardedAd() = 0;
    virtual void ShowRewardedAd(std::string_view placement) = 0;
    virtual void HideBanner() = 0;
    virtual bool ShowBanner() = 0;
    virtual bool IsAppOpenSupported() const = 0;
    virtual bool IsAppOpenLoaded() const = 0;
    virtual void LoadAppOpen() = 0;
    virtual void ShowAppOpen() = 0;
    /// The next interstitial stands for a rewarded video, and pays when it closes.
    virtual void SetInterBackup() = 0;
    virtual bool IsInterBackup() const = 0;
};

}  // namespace Quorvel
