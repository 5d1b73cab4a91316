#pragma once

#include "gameplay/combat/game_result.h"
#include "gameplay/progress/coin_handler.h"
#include "sdk/ads/quorvel_connector.h"

namespace Tidewrack {

/// Turns the game's level, result and coin channels into analytics events, and tells the ad flows the level.
class ShooterAnalytics final : public engine::Component, public Quorvel::ILevelData {
public:
    static void Describe(engine::Type<ShooterAnalytics>& type);

    /// The stored level counter.
    int Level() const override;

private:
    void OnCreate() override;

    void OnLevelLoaded(int loaded);
    void OnResult(GameResult result) const;
    void OnCoinChanged(const CoinArgument& change) const;

    engine::Ref<engine::IntEvent> levelLoaded;
    engine::Ref<GameResultEvent> resultEvent;
    engine::Ref<CoinArgumentEvent> coinArgumentEvent;

    float levelStartTimeStamp = 0;  ///< Scaled time.
    int level = 0;
};

}  // namespace Tidewrack
