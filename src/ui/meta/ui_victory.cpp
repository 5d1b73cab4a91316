/*
 * Pays out after a won level and then moves on. The reward for a video is a base sum times the
 * force bar's value; going without the video pays the base sum. Both go through one payment step
 * that hides the buttons, sends the coins and, after their flight, runs the follow-up it was
 * given.
 */
#include "ui/meta/ui_victory.h"

#include "engine/motion/tween.h"
#include "engine/scene/describe.h"

namespace Tidewrack::EndGame {

using namespace engine;

ENGINE_TYPE(UIVictory);

namespace {

constexpr int kLevelReward = 300;
constexpr std::string_view kCoinReason = "rv_multiplycoin_youwin";  ///< Of the plain reward too.
constexpr float kLingerSeconds = 0.3f;

}  // namespace

void UIVictory::Describe(Type<UIVictory>& type) {
    type.Base<UIEndGame>()
        .Required("forceBar", &UIVictory::forceBar)
        .Required("textMoreCoin", &UIVictory::textMoreCoin)
        .Required("textLevelCurrent", &UIVictory::textLevelCurrent)
        .Required("levelLoaded", &UIVictory::levelLoaded);
}

void UIVictory::OnCreate() {
    levelLoaded->Register(this, &UIVictory::SetLevel);
    // The bar stops at the click, since HandleReward reads its value later, when the reward
    // arrives.
    adButton->Clicked.Add(forceBar.Get(), &ForceBar::StopRunning);
    UIEndGame::OnCreate();
}

int UIVictory::MultipliedReward() const {
    // A bar value of 3 gives 3 * 300 = 900 coins.
    return forceBar->GetValue() * kLevelReward;
}

void UIVictory::HandleReward() {
    Pay(MultipliedReward(), *adButton, [this] { LoadNextLevel(); });
}

void UIVictory::OnNoAd() {
    if (TakeWay()) Pay(kLevelReward, *noAdButton, [this] { ContinueAfterInterstitial(); });
}

void UIVictory::Pay(int coins, const Button& source, std::function<void()> then) {
    ShowButtons(false);
    coinHandler->AddCoin(coins, &source.GetTransform(), kCoinReason);
    // Unscaled, so that the follow-up also runs while the time scale is 0.
    DelayedCall(this, coinHandler->AnimationTime() + kLingerSeconds, std::move(then)).Unscaled();
}

}  // namespace Tidewrack::EndGame
