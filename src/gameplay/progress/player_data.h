#pragma once

#include <string>

#include "gameplay/progress/data_lucky_wheel.h"

/// The player's stored progress. Every call goes to the preferences; the keys are those of earlier installs.
namespace PlayerData {

/// The counter shown to the player, from 0. It only grows.
int Level();
void SetLevel(int value);
/// Which level scene to load, from 1.
int LevelInBuildSetting();
void SetLevelInBuildSetting(int value);
/// The tutorial popup has not been shown yet.
bool IsFirstTime();
void SetIsFirstTime(bool value);
/// Change it through `CoinHandler`.
int Coin();
void SetCoin(int value);

namespace Setting {

bool Sound();
void SetSound(bool value);
bool Music();
void SetMusic(bool value);
bool Vibration();
void SetVibration(bool value);

}  // namespace Setting

namespace LuckyWheel {

/// Set by the wheel's screen; it supplies the daily allowance.
engine::Ref<::DataLuckyWheel>& DataLuckyWheel();

int GetNumberWatchDailyVideo();
void SetNumberWatchDailyVideo(int number);
bool GetFreeSpin();
void SetFreeSpin(bool isFree);
int GetNumberWatchVideoSpin();
void SetNumberWatchVideoSpin(int count);
std::string GetTimeLoginSpinFreeWheel();
void SetTimeLoginSpinFreeWheel(std::string time);
std::string GetTimeLoginSpinVideo();
void SetTimeLoginSpinVideo(std::string time);
/// Whether a midnight has passed since the stored time. An empty or unreadable one counts as long ago.
bool CheckNewDay(std::string_view stringTimeCheck, bool isUnbiasedTime);

}  // namespace LuckyWheel

}  // namespace PlayerData
