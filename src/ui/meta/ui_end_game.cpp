/*
 * Carries the flow shared by the end screens, from a matching result to the next level. The
 * video's payout leads to `HandleReward`, which a subclass supplies, and the other button leads
 * through an interstitial to `LoadNextLevel`. Both claim the opening through `TakeWay`, so
 * whichever comes second does nothing.
 */
#include "ui/meta/ui_end_game.h"

#include "engine/scene/describe.h"
#include "sdk/ads/ad_manager.h"

namespace Tidewrack::EndGame {

void UIEndGame::Describe(engine::Type<UIEndGame>& type) {
    type.Base<UIScreen>()
        .Required("adButton", &UIEndGame::adButton)
        .Required("noAdButton", &UIEndGame::noAdButton)
        .Required("gameEndedEvent", &UIEndGame::gameEndedEvent)
        .Required("loadLevelEvent", &UIEndGame::loadLevelEvent)
        .Required("coinHandler", &UIEndGame::coinHandler);
}

void UIEndGame::OnCreate() {
    gameEndedEvent->Register(this, &UIEndGame::OnGameEnded);
    adButton->Clicked.Add(this,
                          [this] { Quorvel::RequestReward(this, AdRewardPlacement(), [this] { OnRewarded(); }); });
    noAdButton->Clicked.Add(this, &UIEndGame::OnNoAd);
    UIScreen::OnCreate();
}

void UIEndGame::OnGameEnded(::GameResult result) {
    if (result == GameResult()) Open();
}

void UIEndGame::Open() {
    // Must be reset for each opening, or `TakeWay` would refuse both buttons from the second one
    // on.
    isRewardGiven = false;
    ShowButtons(true);
    UIScreen::Open();
    if (soundPlayer) soundPlayer->Play();
}

void UIEndGame::ShowButtons(bool shown) {
    noAdButton->GetObject().SetActive(shown);
    adButton->GetObject().SetActive(shown);
}

void UIEndGame::OnRewarded() {
    // Claimed at the payout and not at the click, so a video that never pays leaves the other
    // button working.
    if (TakeWay()) HandleReward();
}

void UIEndGame::OnNoAd() {
    if (TakeWay()) ContinueAfterInterstitial();
}

void UIEndGame::ContinueAfterInterstitial() {
    // Takes no callback, so the level change does not wait for the ad to finish.
    Quorvel::RequestInterstitial(InterstitialPlacement());
    LoadNextLevel();
}

void UIEndGame::LoadNextLevel() {
    loadLevelEvent->Raise(GameResult());
    Close();
}

}  // namespace Tidewrack::EndGame
