#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/math/color.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner };
enum class BannerPosition { TopCenter, BottomCenter };

/// What one showing of an ad has earned.
struct PaidImpression {
    std::string unit;
    std::string placement;
    std::string format;
    std::string source;  ///< The network that served it.
    double revenue = 0;  ///< US dollars.
};

/// What happens to the ads of one format. A banner only loads, fails to, is clicked and pays.
struct AdNotices {
    Event<> Loaded;
    Event<> LoadFailed;
    Event<> Displayed;
    Event<> DisplayFailed;
    Event<> Clicked;
    Event<> RewardReceived;
    Event<> Hidden;
    Event<const PaidImpression&> RevenuePaid;
};

/// The client of the network that picks each ad from many sources.
class IMediationNetwork {
public:
    virtual ~IMediationNetwork() = default;

    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void Start() = 0;
    /// Nothing until it has been set.
    virtual std::optional<bool> UserConsent() const = 0;
    virtual void SetUserConsent(bool consent) = 0;
    virtual std::string CountryCode() const = 0;
    virtual void ShowTestTool() = 0;

    virtual AdNotices& Notices(AdFormat format) = 0;

    // For the three full-screen formats. An app-open ad has no placement.
    virtual void Load(AdFormat format, std::string_view unit) = 0;
    virtual bool IsReady(AdFormat format, std::string_view unit) const = 0;
    virtual void Show(AdFormat format, std::string_view unit, std::string_view placement) = 0;

    virtual void CreateBanner(std::string_view unit, BannerPosition position) = 0;
    virtual void SetBannerBackground(std::string_view unit, Color color) = 0;
    virtual void ShowBanner(std::string_view unit) = 0;
    virtual void HideBanner(std::string_view unit) = 0;

    Event<> Started;
};

}  // namespace engine
