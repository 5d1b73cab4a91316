/*
 * Declares the default analytics component, which plays two roles: it logs the game's events, and
 * it takes revenue reports. Because one object has both interfaces, the cast in
 * `Analytics::Revenue()` succeeds on it. Its state is small: an optional reporter found at
 * creation, and a flag and an event that tell when the platform is up.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/services/analytics_service.h"
#include "sdk/analytics/analytics.h"

namespace Quorvel {

/// Brings the analytics and remote configuration platform up, and names and fills the events. Revenue goes to the
/// reporter at or under its first child, if there is one.
class AnalyticsDefault final : public engine::Component, public IAnalytics, public IAnalyticsRevenue {
public:
    engine::Event<>& AnalyticAvailable() override { return available; }
    // Once true it stays true, as nothing in the class clears it.
    bool IsReady() const override { return ready; }
    void Init() override;
    void SegmentUser(std::string_view levelReached, int dayPlaying) override;
    void LogLevelStart(int level) override;
    void LogLevelWin(int level, float levelTime) override;
    void LogLevelLose(int level, float levelTime) override;
    void LogRewardedVideo(int level, std::string placement) override;
    void LogInterstitial(int level, std::string placement) override;
    void LogTokenEarn(std::string_view token, int volume, std::string position) override;
    void LogTokenSpend(std::string_view token, int volume, std::string position, std::string_view item) override;
    void LogRewardCompleted(int rewardCount) override;
    void LogInterstitialCompleted(int interstitialCount) override;
    void LogSessionTimeCompleted(float sessionTime) override;
    void LogLevelCompleted(int levelCount) override;
    void LogDayLoginCompleted(int days) override;
    void LogEvent(std::string_view eventName) override;

    void SendRevenueEvent(const ImpressionData& data) override;
    void SendAOARevenue(double revenue) override;
    // Does nothing here; `LogAdShow` calls the reporter's own `SendEvent` instead.
    void SendEvent(std::string_view, const engine::TextMap&) override {}

private:
    void OnCreate() override;

    void BecomeReady(engine::IAnalyticsService& service);
    void LogAdShow(std::string_view eventName, int level, std::string placement);

    // Empty when there is no child or the first one holds no reporter, so check it before each
    // use.
    engine::Ref<IAnalyticsRevenue> reporter;
    engine::Event<> available;
    // Set before `available` is raised. The log methods do not look at it.
    bool ready = false;
};

}  // namespace Quorvel
