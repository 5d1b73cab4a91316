/*
 * Keeps the progress of the milestones in the current preferences, under one key for each value.
 * Nothing is cached or checked here, so a negative mark passes through like a count. The last day
 * played is the exception: it is stored as text and turned back into a midnight when read.
 */
#include "sdk/analytics/analytics_data_handler.h"

#include "engine/storage/preferences.h"

namespace Quorvel::AnalyticsDataHandler {
namespace {

using engine::Preferences;

// Changing a key would abandon the stored value, and so restart that milestone.
constexpr std::string_view kRewardCount = "quorvel_analytic_reward_count";
constexpr std::string_view kInterstitialCount = "quorvel_analytic_interstitial_count";
// Holds fractional seconds, despite the key's last word.
constexpr std::string_view kSessionTime = "quorvel_analytic_session_count";
constexpr std::string_view kLevelCount = "quorvel_analytic_level_count";
constexpr std::string_view kDayCount = "quorvel_analytic_day_count";
constexpr std::string_view kLastPlayedDay = "quorvel_analytic_last_played_day";

}  // namespace

int RewardCount() {
    return Preferences::Current().GetInt(kRewardCount);
}

void SetRewardCount(int count) {
    Preferences::Current().SetInt(kRewardCount, count);
}

int InterstitialCount() {
    return Preferences::Current().GetInt(kInterstitialCount);
}

void SetInterstitialCount(int count) {
    Preferences::Current().SetInt(kInterstitialCount, count);
}

float SessionTime() {
    return Preferences::Current().GetFloat(kSessionTime);
}

void SetSessionTime(float seconds) {
    Preferences::Current().SetFloat(kSessionTime, seconds);
}

int LevelCount() {
    return Preferences::Current().GetInt(kLevelCount);
}

void SetLevelCount(int count) {
    Preferences::Current().SetInt(kLevelCount, count);
}

int DayCount() {
    return Preferences::Current().GetInt(kDayCount);
}

void SetDayCount(int count) {
    Preferences::Current().SetInt(kDayCount, count);
}

engine::LocalTime LastPlayedDay() {
    const auto stored = engine::ParseDateTime(Preferences::Current().GetString(kLastPlayedDay));
    // The fallback to now makes a first run look like the same day, not a new one.
    return engine::Midnight(stored.value_or(engine::LocalNow()));
}

void SetLastPlayedDay(engine::LocalTime day) {
    const std::string text = engine::FormatDateTime(day);
    // Keeps what precedes the first space; with no space, `find` gives `npos` and the whole text
    // is stored.
    Preferences::Current().SetString(kLastPlayedDay, text.substr(0, text.find(' ')));
}

}  // namespace Quorvel::AnalyticsDataHandler
