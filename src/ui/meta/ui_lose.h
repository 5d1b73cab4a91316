#pragma once

#include "engine/widgets/image.h"
#include "ui/meta/ui_end_game.h"

namespace Tidewrack::EndGame {

/// Offers a revive for a few seconds, or the level anew.
class UILose final : public UIEndGame {
public:
    static void Describe(engine::Type<UILose>& type);

    void Open() override;
    std::string AdRewardPlacement() const override { return "lose_revive"; }
    std::string InterstitialPlacement() const override { return "lose"; }
    ::GameResult GameResult() const override { return ::GameResult::Lose; }
    void HandleReward() override;

private:
    void WithdrawRevive();

    float onTime = 3;  ///< Seconds of scaled time in which `imgOn` empties.
    engine::Ref<engine::Image> imgOn;
    engine::Ref<engine::VoidEvent> reviveEvent;
};

}  // namespace Tidewrack::EndGame
