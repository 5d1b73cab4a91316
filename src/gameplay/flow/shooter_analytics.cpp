/*
 * Three channels drive the logging. A level load stores the level and its time, which a later
 * result needs for its level number and duration, so the load has to come first. Coin changes are
 * logged independently of both.
 */
#include "gameplay/flow/shooter_analytics.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "gameplay/progress/player_data.h"
#include "sdk/analytics/analytics.h"

namespace Tidewrack {

namespace Analytics = Quorvel::Analytics;

ENGINE_TYPE(ShooterAnalytics);

void ShooterAnalytics::Describe(engine::Type<ShooterAnalytics>& type) {
    type.Required("levelLoaded", &ShooterAnalytics::levelLoaded)
        .Required("resultEvent", &ShooterAnalytics::resultEvent)
        .Required("coinArgumentEvent", &ShooterAnalytics::coinArgumentEvent);
}

// This reads the stored counter, while `level` keeps the number that the last load announced. The
// two can differ.
int ShooterAnalytics::Level() const {
    return PlayerData::Level();
}

void ShooterAnalytics::OnCreate() {
    Quorvel::QuorvelConnector::Current().LevelData = this;
    levelLoaded->Register(this, &ShooterAnalytics::OnLevelLoaded);
    resultEvent->Register(this, &ShooterAnalytics::OnResult);
    coinArgumentEvent->Register(this, &ShooterAnalytics::OnCoinChanged);
}

void ShooterAnalytics::OnLevelLoaded(int loaded) {
    levelStartTimeStamp = engine::Time::Now();
    level = loaded;
    Analytics::Instance().LogLevelStart(level);
}

void ShooterAnalytics::OnResult(GameResult result) const {
    // A level loaded at 10 and decided at 75 logs 65 seconds, including any wait before play
    // began.
    const float seconds = engine::Time::Now() - levelStartTimeStamp;
    if (result == GameResult::Victory) Analytics::Instance().LogLevelWin(level, seconds);
    if (result == GameResult::Lose) Analytics::Instance().LogLevelLose(level, seconds);
}

void ShooterAnalytics::OnCoinChanged(const CoinArgument& change) const {
    // The sign picks the event: 50 is logged as earned, -30 as spent.
    if (change.amount > 0) {
        Analytics::Instance().LogTokenEarn("coin", change.amount, change.reason);
    } else {
        Analytics::Instance().LogTokenSpend("coin", change.amount, change.reason, {});
    }
}

}  // namespace Tidewrack
