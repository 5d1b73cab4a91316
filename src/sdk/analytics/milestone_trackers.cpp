/*
 * Counts closed ads, foreground time, days of play and completed levels across runs, and logs an
 * event when a count passes its threshold. Each `Milestone` constant ties a stored counter to a
 * remote threshold and a log method. The trackers feed `Count`, which stores the new total and
 * checks it at once or when remote data arrives. After logging, a negative mark replaces the total
 * and ends the counting, in later runs too.
 */
#include "sdk/analytics/milestone_trackers.h"

#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/analytics/analytics.h"
#include "sdk/analytics/analytics_data_handler.h"
#include "sdk/config/remote_config.h"

namespace Quorvel {
namespace {

using namespace AnalyticsDataHandler;

template <class T>
struct Milestone {
    /// Adds to the counter, and checks it as soon as there is remote data.
    void Count(const engine::Tracked* owner, T amount) const {
        if (IsLogged()) return;
        // Caps the total instead of overflowing: at the largest `int`, adding 1 takes the minimum,
        // one less, and gives the largest again.
        const T count = std::min(stored(), std::numeric_limits<T>::max() - amount) + amount;
        // Stored before the check, so the progress survives if the game ends before remote data
        // arrives.
        store(count);
        RemoteConfig& config = RemoteConfig::Instance();
        if (config.IsDataAvailable()) {
            Check(count);
        } else {
            // Several counts may wait here, each with its own total; once one has logged,
            // `IsLogged` stops the rest in `Check`.
            config.DataAvailabled.AddOnce(owner, [this, count] { Check(count); });
        }
    }

    void Check(T count) const {
        const T threshold = (RemoteConfig::Instance().*read)(thresholdKey, defaultThreshold);
        // The count must exceed the threshold: with 6, the seventh video logs, and the event
        // carries 6. A negative threshold prevents logging while counting goes on.
        if (IsLogged() || threshold < 0 || count <= threshold) return;
        (Analytics::Instance().*log)(threshold);
        store(loggedMark);
        if (onLogged) onLogged();
    }

    bool IsLogged() const { return stored() < 0; }

    T (*stored)();
    void (*store)(T);
    T (RemoteConfig::*read)(std::string_view, T);
    std::string_view thresholdKey;
    T defaultThreshold;
    void (IAnalytics::*log)(T);
    T loggedMark = -1;
    void (*onLogged)() = nullptr;
};

// Lives in memory only. It is `Tracked` so that it can own the pending check for levels, which
// have no component.
struct LevelRecord final : engine::Tracked {
    bool isRecorded = false;
};

void RecordLevels() {
    engine::Static<LevelRecord>().isRecorded = true;
}

// clang-format off
constexpr Milestone<int> kRewards{RewardCount, SetRewardCount,
    &RemoteConfig::GetIntConfig, "remote_rv_reach_n_show", 6, &IAnalytics::LogRewardCompleted};
constexpr Milestone<int> kInterstitials{InterstitialCount, SetInterstitialCount,
    &RemoteConfig::GetIntConfig, "remote_inter_reach_n_show", 8, &IAnalytics::LogInterstitialCompleted};
constexpr Milestone<float> kSessionTime{SessionTime, SetSessionTime,
    &RemoteConfig::GetFloatConfig, "remote_session_time_reach_n_seconds", 720, &IAnalytics::LogSessionTimeCompleted};
constexpr Milestone<int> kDays{DayCount, SetDayCount,
    &RemoteConfig::GetIntConfig, "remote_day_n_login", 3, &IAnalytics::LogDayLoginCompleted};
constexpr Milestone<int> kLevels{LevelCount, SetLevelCount,
    &RemoteConfig::GetIntConfig, "remote_level_n_complete", 3, &IAnalytics::LogLevelCompleted, -2, RecordLevels};
// clang-format on

void CountClosedAds(const engine::Tracked* tracker, AdType counted, const Milestone<int>& milestone) {
    if (milestone.IsLogged()) return;
    // `milestone` is captured by reference, so it must outlive the handler, as the constants above
    // do.
    AdManager::Instance()->OnClosed.Add(tracker, [tracker, counted, &milestone](AdType type) {
        if (type == counted) milestone.Count(tracker, 1);
    });
}

}  // namespace

ENGINE_TYPE(AnalyticRewardTracker);
ENGINE_TYPE(AnalyticInterstitialTracker);
ENGINE_TYPE(AnalyticsSessionTimeTracker);
ENGINE_TYPE(AnalyticDayTracker);

void AnalyticRewardTracker::Start() {
    CountClosedAds(this, AdType::VideoReward, kRewards);
}

void AnalyticInterstitialTracker::Start() {
    CountClosedAds(this, AdType::Interstitial, kInterstitials);
}

void AnalyticsSessionTimeTracker::OnCreate() {
    if (kSessionTime.IsLogged()) {
        engine::Destroy(this);
        return;
    }
    countedUntil = engine::Time::UnscaledNow();
    engine::Device::Current().BackgroundChanged.Add(this, &AnalyticsSessionTimeTracker::OnBackgroundChanged);
}

void AnalyticsSessionTimeTracker::OnBackgroundChanged(bool inBackground) {
    const float now = engine::Time::UnscaledNow();
    // The mark moves on both changes, so time away is skipped: start at 10, leave at 70, return at
    // 100 and leave at 130 adds 60 and then 30.
    const float since = std::exchange(countedUntil, now);
    if (inBackground) kSessionTime.Count(this, now - since);
}

void AnalyticDayTracker::Start() {
    if (kDays.IsLogged()) {
        engine::Destroy(this);
        return;
    }
    const engine::LocalTime today = engine::Midnight(engine::LocalNow());
    // Must be read before the next line overwrites the stored day.
    const bool isNewDay = today > LastPlayedDay();
    SetLastPlayedDay(today);
    // The first day adds nothing, so a threshold of 3 is passed on the fifth day of play.
    if (isNewDay) kDays.Count(this, 1);
}

bool AnalyticsLevelTracker::IsRecorded() {
    // In a later run this is false until `TrackNewLevel` finds the stored mark.
    return engine::Static<LevelRecord>().isRecorded;
}

void AnalyticsLevelTracker::TrackNewLevel() {
    if (IsRecorded()) return;
    if (kLevels.IsLogged()) {
        RecordLevels();
    } else {
        kLevels.Count(&engine::Static<LevelRecord>(), 1);
    }
}

}  // namespace Quorvel
