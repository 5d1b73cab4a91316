#pragma once

#include "engine/widgets/button.h"
#include "gameplay/combat/game_result.h"
#include "gameplay/progress/coin_handler.h"
#include "ui/framework/ui_screen.h"

namespace Tidewrack::EndGame {

/// Opens on its own kind of result, and offers two ways on: one for a video, and one without. Only one of them is
/// taken for each opening.
class UIEndGame : public UIScreen {
public:
    static void Describe(engine::Type<UIEndGame>& type);

    void Open() override;
    virtual std::string AdRewardPlacement() const = 0;
    virtual std::string InterstitialPlacement() const = 0;
    virtual ::GameResult GameResult() const = 0;
    virtual void HandleReward() = 0;
    virtual void OnNoAd();
    virtual void LoadNextLevel();

    void OnGameEnded(::GameResult result);
    void OnRewarded();
    /// One of the two ways has been taken since it opened.
    bool IsRewardGiven() const { return isRewardGiven; }

protected:
    void OnCreate() override;

    /// True only the first time after an opening.
    bool TakeWay() { return !std::exchange(isRewardGiven, true); }
    void ContinueAfterInterstitial();
    void ShowButtons(bool shown);

    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::Button> noAdButton;
    engine::Ref<CoinHandler> coinHandler;

private:
    engine::Ref<GameResultEvent> gameEndedEvent;
    engine::Ref<GameResultEvent> loadLevelEvent;

    bool isRewardGiven = false;
};

}  // namespace Tidewrack::EndGame
