/*
 * Turns the game's analytics calls into named events with parameters, and passes them to the
 * platform's service where there is one. On creation the component registers itself as the shared
 * instance, looks for a revenue reporter and starts a dependency check. If that succeeds, it
 * connects the remote configuration, switches collection on and announces that it is ready.
 * Logging does not wait for this. Revenue takes another path, straight to the reporter, and is
 * dropped when there is none.
 */
#include "sdk/analytics/analytics_default.h"

#include "engine/scene/describe.h"
#include "engine/services/service.h"
#include "sdk/config/remote_config.h"

namespace Quorvel {
namespace {

using engine::Format;
using engine::IAnalyticsService;

constexpr std::chrono::minutes kSessionTimeout(30);

/// A platform without analytics drops the event.
void Log(std::string_view name, std::initializer_list<engine::AnalyticsParameter> parameters = {}) {
    if (auto* service = engine::FindService<IAnalyticsService>()) service->LogEvent(name, parameters);
}

}  // namespace

ENGINE_TYPE(AnalyticsDefault);

void AnalyticsDefault::OnCreate() {
    // Comes first, so that code reached from `Init` that asks for the instance gets this one and
    // does not create a second.
    Analytics::SetInstance(this);
    // The search starts at the child because this component is an `IAnalyticsRevenue` too: finding
    // itself would make `SendRevenueEvent` call itself without end.
    if (GetTransform().ChildCount() > 0) reporter = GetTransform().Child(0).GetInChildren<IAnalyticsRevenue>();
    Init();
}

void AnalyticsDefault::Init() {
    // Precedes the service lookup, so the reporter starts even on a platform without analytics.
    if (reporter) reporter->Init();
    auto* service = engine::FindService<IAnalyticsService>();
    if (!service) return;
    service->CheckDependencies(this, [this, service](engine::DependencyStatus status) {
        // With another status `ready` stays false and `AnalyticAvailable` is not raised.
        if (status == engine::DependencyStatus::Available) BecomeReady(*service);
    });
}

void AnalyticsDefault::BecomeReady(IAnalyticsService& service) {
    ready = true;
    RemoteConfig::Instance().SetServiceApp(service.DefaultApp());
    if (reporter) reporter->Init();
    service.SetCollectionEnabled(true);
    service.SetSessionTimeout(kSessionTimeout);
    // Raised last, so that listeners find `IsReady` true and the remote configuration already
    // given its app.
    available.Raise();
}

void AnalyticsDefault::SegmentUser(std::string_view levelReached, int dayPlaying) {
    auto* service = engine::FindService<IAnalyticsService>();
    if (!service) return;
    service->SetUserProperty("level_reach", levelReached);
    service->SetUserProperty("days_playing", std::to_string(dayPlaying));
}

void AnalyticsDefault::LogLevelStart(int level) {
    Log("level_start", {{"level", level}});
}

void AnalyticsDefault::LogLevelWin(int level, float levelTime) {
    Log("level_win", {{"level", level}, {"time", double{levelTime}}});
}

void AnalyticsDefault::LogLevelLose(int level, float levelTime) {
    Log("level_lose", {{"level", level}, {"time", double{levelTime}}});
}

void AnalyticsDefault::LogRewardedVideo(int level, std::string placement) {
    LogAdShow("rewarded_video_show", level, std::move(placement));
}

void AnalyticsDefault::LogInterstitial(int level, std::string placement) {
    LogAdShow("interstitial_show", level, std::move(placement));
}

void AnalyticsDefault::LogAdShow(std::string_view eventName, int level, std::string placement) {
    Log(eventName, {{"level", level}, {"placement", std::move(placement)}});
    // The reporter gets the name alone; `placement` has been moved from by now.
    if (reporter) reporter->SendEvent(eventName, {});
}

void AnalyticsDefault::LogTokenEarn(std::string_view token, int volume, std::string position) {
    // The token becomes part of the event name: `gem` gives `gem_earn`.
    Log(Format("{}_earn", token), {{"volume", volume}, {"position", std::move(position)}});
}

void AnalyticsDefault::LogTokenSpend(std::string_view token, int volume, std::string position, std::string_view) {
    Log(Format("{}_spend", token), {{"volume", volume}, {"position", std::move(position)}});
}

void AnalyticsDefault::LogRewardCompleted(int rewardCount) {
    // The number is in the name, so 6 gives `rv_reach_6_show` and another threshold gives a
    // different event.
    Log(Format("rv_reach_{}_show", rewardCount));
}

void AnalyticsDefault::LogInterstitialCompleted(int interstitialCount) {
    Log(Format("inter_reach_{}_show", interstitialCount));
}

void AnalyticsDefault::LogSessionTimeCompleted(float sessionTime) {
    Log(Format("session_time_reach_{}_seconds", sessionTime));
}

void AnalyticsDefault::LogLevelCompleted(int levelCount) {
    Log(Format("level_{}_complete", levelCount));
}

void AnalyticsDefault::LogDayLoginCompleted(int days) {
    Log(Format("day_{}_login", days));
}

void AnalyticsDefault::LogEvent(std::string_view eventName) {
    Log(eventName);
}

void AnalyticsDefault::SendRevenueEvent(const ImpressionData& data) {
    if (reporter) reporter->SendRevenueEvent(data);
}

void AnalyticsDefault::SendAOARevenue(double revenue) {
    if (reporter) reporter->SendAOARevenue(revenue);
}

}  // namespace Quorvel
