#pragma once

#include "engine/services/wall_clock.h"

/// The stored counters of the milestones. One that is negative has been logged, and stays so.
namespace Quorvel::AnalyticsDataHandler {

int RewardCount();
void SetRewardCount(int count);
int InterstitialCount();
void SetInterstitialCount(int count);
/// Seconds in the foreground.
float SessionTime();
void SetSessionTime(float seconds);
int LevelCount();
void SetLevelCount(int count);
int DayCount();
void SetDayCount(int count);
/// Its midnight; today's when none is stored or it cannot be read.
engine::LocalTime LastPlayedDay();
void SetLastPlayedDay(engine::LocalTime day);

}  // namespace Quorvel::AnalyticsDataHandler
