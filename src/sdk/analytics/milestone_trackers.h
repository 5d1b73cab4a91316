#pragma once

// Each tracker counts something across runs, and logs one event when the count first exceeds a remote threshold.

#include "engine/scene/component.h"

namespace Quorvel {

/// Counts closed rewarded videos.
class AnalyticRewardTracker final : public engine::Component {
private:
    void Start() override;
};

/// Counts closed interstitials.
class AnalyticInterstitialTracker final : public engine::Component {
private:
    void Start() override;
};

/// Counts the seconds in the foreground, each time the game leaves it.
class AnalyticsSessionTimeTracker final : public engine::Component {
private:
    void OnCreate() override;
    void OnBackgroundChanged(bool inBackground);

    float countedUntil = 0;  ///< Unscaled time.
};

/// Counts the days of play after the first.
class AnalyticDayTracker final : public engine::Component {
private:
    void Start() override;
};

/// Counts completed levels.
namespace AnalyticsLevelTracker {

bool IsRecorded();
void TrackNewLevel();

}  // namespace AnalyticsLevelTracker
}  // namespace Quorvel
