#pragma once

#include "engine/widgets/text.h"
#include "ui/meta/force_bar.h"
#include "ui/meta/ui_end_game.h"

namespace Tidewrack::EndGame {

/// Pays for the level, once: the plain reward, or for a video the reward times the multiplier under the marker.
class UIVictory final : public UIEndGame {
public:
    static void Describe(engine::Type<UIVictory>& type);

    std::string AdRewardPlacement() const override { return "rv_multiplycoin_youwin"; }
    std::string InterstitialPlacement() const override { return "victory"; }
    ::GameResult GameResult() const override { return ::GameResult::Victory; }
    void HandleReward() override;
    void OnNoAd() override;

    /// `level` is the stored counter, from 0.
    void SetLevel(int level) { textLevelCurrent->SetFormatted("{}", level + 1); }

private:
    void OnCreate() override;
    void Update() override { textMoreCoin->SetFormatted("{}", MultipliedReward()); }
    int MultipliedReward() const;
    /// The coins fly from `source`; `then` runs once they have landed.
    void Pay(int coins, const engine::Button& source, std::function<void()> then);

    engine::Ref<ForceBar> forceBar;
    engine::Ref<engine::Text> textMoreCoin;
    engine::Ref<engine::Text> textLevelCurrent;
    engine::Ref<engine::IntEvent> levelLoaded;
};

}  // namespace Tidewrack::EndGame
