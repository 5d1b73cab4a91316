/*
 * Reads and writes progress, settings and lucky wheel state as separate values in the preferences.
 * Nothing stored is cached here, so a getter sees what was last set. The wheel's data is the
 * exception to storage: it lives in a shared static reference and supplies a default for the daily
 * count.
 */
#include "gameplay/progress/player_data.h"

#include <algorithm>

#include "engine/services/wall_clock.h"
#include "engine/storage/preferences.h"

namespace PlayerData {

namespace {

engine::Preferences& Store() {
    return engine::Preferences::Current();
}

/// Leaves room for whatever screens add to a counter from a damaged file, or take from it.
int Counter(std::string_view key, int fallback = 0) {
    // A counter at the cap can take another billion, as 2,000,000,000 still fits in an `int`. Only
    // reading is bounded; the setters store what they are given.
    constexpr int kHighest = 1'000'000'000;
    return std::clamp(Store().GetInt(key, fallback), 0, kHighest);
}

}  // namespace

int Level() {
    return Counter("Level");
}

void SetLevel(int value) {
    Store().SetInt("Level", value);
}

int LevelInBuildSetting() {
    return Store().GetInt("level_in_build_settings", 1);
}

void SetLevelInBuildSetting(int value) {
    Store().SetInt("level_in_build_settings", value);
}

bool IsFirstTime() {
    return Store().GetBool("is_first_time", true);
}

void SetIsFirstTime(bool value) {
    Store().SetBool("is_first_time", value);
}

int Coin() {
    // Returned as stored, without the bounds of `Counter`; `CoinHandler::Coin` raises a negative
    // one to 0.
    return Store().GetInt("Coin", 0);
}

void SetCoin(int value) {
    Store().SetInt("Coin", value);
}

namespace Setting {

bool Sound() {
    return Store().GetBool("Sound", true);
}

void SetSound(bool value) {
    Store().SetBool("Sound", value);
}

bool Music() {
    return Store().GetBool("Music", true);
}

void SetMusic(bool value) {
    Store().SetBool("Music", value);
}

bool Vibration() {
    return Store().GetBool("Vibration", true);
}

void SetVibration(bool value) {
    Store().SetBool("Vibration", value);
}

}  // namespace Setting

namespace LuckyWheel {

engine::Ref<::DataLuckyWheel>& DataLuckyWheel() {
    return engine::Static<engine::Ref<::DataLuckyWheel>>();
}

int GetNumberWatchDailyVideo() {
    // Until a number is stored, the daily allowance stands in for it, or 0 while no wheel is set.
    // A stored 0 stays 0.
    return Counter("NumberWatchDailyVideo", DataLuckyWheel() ? DataLuckyWheel()->NumberSpinDaily : 0);
}

void SetNumberWatchDailyVideo(int number) {
    Store().SetInt("NumberWatchDailyVideo", number);
}

bool GetFreeSpin() {
    // `SetFreeSpin` writes this key as a bool, so the pair relies on the preferences reading a
    // stored true as an integer above 0.
    return Store().GetInt("FreeSpin", 1) > 0;
}

void SetFreeSpin(bool isFree) {
    Store().SetBool("FreeSpin", isFree);
}

int GetNumberWatchVideoSpin() {
    return Counter("NumberWatchVideoSpin");
}

void SetNumberWatchVideoSpin(int count) {
    Store().SetInt("NumberWatchVideoSpin", count);
}

std::string GetTimeLoginSpinFreeWheel() {
    // The key lacks the "Login" of the function's name. Changing it to match would lose the times
    // already stored.
    return Store().GetString("TimeSpinFreeWheel");
}

void SetTimeLoginSpinFreeWheel(std::string time) {
    Store().SetString("TimeSpinFreeWheel", std::move(time));
}

std::string GetTimeLoginSpinVideo() {
    return Store().GetString("TimeLoginSpinVideo");
}

void SetTimeLoginSpinVideo(std::string time) {
    Store().SetString("TimeLoginSpinVideo", std::move(time));
}

bool CheckNewDay(std::string_view stringTimeCheck, bool /*isUnbiasedTime*/) {
    const auto time = engine::ParseDateTime(stringTimeCheck);
    // Counts from the midnight that began the stored day. For a time stored at 23:50, it is false
    // at 23:59, but true at 00:05, when 24 hours and 5 minutes have passed since that midnight.
    return !time || engine::LocalNow() - engine::Midnight(*time) >= std::chrono::days(1);
}

}  // namespace LuckyWheel

}  // namespace PlayerData
