#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/services/attribution_service.h"

namespace Quorvel {

/// Every analytics event of the game goes through this. None waits for `IsReady`.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual engine::Event<>& AnalyticAvailable() = 0;
    virtual bool IsReady() const = 0;
    virtual void Init() = 0;
    virtual void SegmentUser(std::string_view levelReached, int dayPlaying) = 0;
    virtual void LogLevelStart(int level) = 0;
    virtual void LogLevelWin(int level, float levelTime) = 0;
    virtual void LogLevelLose(int level, float levelTime) = 0;
    virtual void LogRewardedVideo(int level, std::string placement) = 0;
    virtual void LogInterstitial(int level, std::string placement) = 0;
    virtual void LogTokenEarn(std::string_view token, int volume, std::string position) = 0;
    /// The item is not logged.
    virtual void LogTokenSpend(std::string_view token, int volume, std::string position, std::string_view item) = 0;
    virtual void LogRewardCompleted(int rewardCount) = 0;
    virtual void LogInterstitialCompleted(int interstitialCount) = 0;
    virtual void LogSessionTimeCompleted(float sessionTime) = 0;
    virtual void LogLevelCompleted(int levelCount) = 0;
    virtual void LogDayLoginCompleted(int days) = 0;
    virtual void LogEvent(std::string_view eventName) = 0;
};

/// One paid impression.
struct ImpressionData {
    std::string Country;
    std::string AdUnit;
    std::string Placement;
    double Revenue = 0;  ///< US dollars.
    std::string AdFormat;
    std::string EcpmPayload;  ///< May be empty.
    std::string AdNetwork;    ///< The source that served the ad.
    std::string AdPlatform;   ///< The mediation platform.
};

/// Takes the reports of what ads have earned.
class IAnalyticsRevenue {
public:
    virtual ~IAnalyticsRevenue() = default;

    virtual void Init() = 0;
    virtual void SendRevenueEvent(const ImpressionData& data) = 0;
    /// For an app-open ad of the second network.
    virtual void SendAOARevenue(double revenue) = 0;
    virtual void SendEvent(std::string_view eventName, const engine::TextMap& values) = 0;
};

namespace Analytics {

/// Makes an `AnalyticsDefault` when there is none.
IAnalytics& Instance();
void SetInstance(engine::Ref<IAnalytics> analytics);
/// The instance as the taker of revenue reports; null if it takes none.
IAnalyticsRevenue* Revenue();

/// At most 40 letters, digits and underscores, and no underscore first.
bool IsValidEventName(std::string_view name);
std::string ReplaceBlanks(std::string name);

}  // namespace Analytics
}  // namespace Quorvel
