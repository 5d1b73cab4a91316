/*
 * Plays what surrounds a level: the shop and the upgrades, the prize wheel and the ad breaks.
 * Begin prepares a profile and starts the game again from it, and Go taps a button and waits until
 * any video is over. Results are read from the texts on screen, the stored player data and the
 * player in the level.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "gameplay/combat/characters/player.h"
#include "gameplay/progress/player_data.h"
#include "playtest/lookup.h"
#include "support/play_test.h"
#include "ui/meta/lucky_wheel/reward_lucky_wheel.h"

namespace test {
namespace {

using namespace engine;
using testing::Contains;

/// A profile that stands in the lobby of level 2.
class MetaGame : public PlayTest {
protected:
    // Launches twice: the first run takes the prepared values, and the second starts from them as
    // after a real restart.
    void Begin(int coins) {
        Launch();
        PlayerData::SetIsFirstTime(false);
        PlayerData::SetLevel(1);
        PlayerData::SetLevelInBuildSetting(2);
        PlayerData::SetCoin(coins);
        Do("wait 0.1");
        Restart();
    }

    void Restart() {
        Launch();
        Do("enter");
        Do("ads watch");
        Do("wait 1.5");
    }

    /// Taps, and waits for any video and for the screens to come to rest.
    void Go(std::string_view button, int index = 0) {
        Tap(button, index);
        Do("wait 1");
        // An ad that does not end fails the test here, but the assert leaves only this helper and
        // the caller goes on.
        ASSERT_TRUE(WaitUntil([this] { return State()["ad"].is_null(); }));
        Do("wait 0.5");
    }

    Json Texts() { return Do("texts")["texts"]; }
    bool CountsDown() { return Texts().dump().find("Breaktime in") != std::string::npos; }

    // Takes the slot whose up axis points most nearly straight up. Its height is the cosine of its
    // tilt, so a tolerance of 1e-4 allows about 0.8 degrees, and a wheel that stops between two
    // slots fails.
    static int AmountUnderThePointer() {
        const auto height = [](const RewardLuckyWheel* slot) { return slot->GetTransform().Up().y; };
        const RewardLuckyWheel* top = std::ranges::max(FindAll<RewardLuckyWheel>(), {}, height);
        EXPECT_NEAR(height(top), 1, 1e-4);
        return std::stoi(top->GetInChildren<Text>()->GetText());
    }
};

TEST_F(MetaGame, WhatIsBoughtAndUpgradedSurvivesARestartAndCountsInTheLevel) {
    constexpr int kSwatter = 1, kSmg = 2;
    Begin(400);
    Go("btnShop");
    Go("buy", kSwatter);
    EXPECT_EQ(PlayerData::Coin(), 150);
    for (int i = 0; i < 6; ++i) Go("buy", kSmg);  // A video, the last coins, and four more videos.
    EXPECT_EQ(PlayerData::Coin(), 0);
    EXPECT_THAT(Texts(), Contains("MAX"));
    Go("btnClose");
    Go("btnUpgrades");
    Go("adsButton", 0);
    for (int i = 0; i < 5; ++i) Go("adsButton", 1);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"120", "4.5", "MAX"}));

    Restart();
    Go("scrollRightButton");
    EXPECT_TRUE(CanTap("btnEquip"));
    Go("scrollRightButton");
    EXPECT_FALSE(CanTap("btnUpgrade"));
    Go("btnEquip");
    Go("btnPlay");
    Do("wait 3");
    const Json hero = State()["player"];
    EXPECT_EQ(hero["weapon"], "SMG");
    // Six purchases make five steps of improvement: 32 + 5 * 6 = 62 rounds, and a damage of 13 + 5
    // * 2.5 = 25.5 below.
    EXPECT_EQ(hero["ammoTotal"], 32 + 5 * 6);
    EXPECT_EQ(hero["maxHealth"], 120);
    EXPECT_FLOAT_EQ(playtest::FindPlayer()->GetMovementBoostMultiplier(), 1.5f);
    EXPECT_FLOAT_EQ(playtest::FindPlayer()->GetInventory()->GetEquipped()->GetDamage(), 13 + 5 * 2.5f);
}

TEST_F(MetaGame, TheWheelPaysWhatStopsUnderThePointerAndItsWaitOutlastsARestart) {
    Begin(0);
    Go("btnWheel");
    for (const char* button : {"btnFreeSpin", "btnVideoSpin", "btnVideoSpin", "btnVideoSpin"}) {
        const int before = PlayerData::Coin();
        Go(button);
        Do("wait 3");
        EXPECT_EQ(PlayerData::Coin() - before, AmountUnderThePointer());
    }

    // The new clock takes effect with the restart. The free spin must stay shut for another 45
    // seconds and open within the 30 after them, so a wait that ends too early fails as well as
    // one that does not end.
    options.clock = "2026-01-31T12:29:00";
    Restart();
    Go("btnWheel");
    EXPECT_FALSE(CanTap("btnFreeSpin"));
    Do("wait 45");
    EXPECT_FALSE(CanTap("btnFreeSpin"));
    EXPECT_TRUE(WaitUntil([this] { return CanTap("btnFreeSpin"); }, 30));
}

TEST_F(MetaGame, AdBreaksComeOnlyWhenSwitchedOnAndEachPausesAndResumesTheGame) {
    Begin(0);
    Go("btnPlay");
    EXPECT_FALSE(WaitUntil([this] { return CountsDown(); }, 45));

    // The temporary stream closes at the end of this statement, so the file is complete before
    // Restart launches the game that reads it.
    std::ofstream(profile.Path() + "/remote-config.json") << R"({"ad_break_on": true})";
    Restart();
    Go("btnPlay");
    for (const std::string_view answer : {"btnReward", "btnReward", "btnNo"}) {
        ASSERT_TRUE(WaitUntil([this] { return CountsDown(); }, 35));
        // Time still runs during the countdown. The break itself then holds it at 0 until it is
        // answered.
        EXPECT_EQ(State()["timeScale"], 1);
        Do("wait 7.2");
        EXPECT_EQ(State()["timeScale"], 0);
        Do("ads manual");
        Tap(answer);
        if (answer == "btnNo") {
            // Declining the reward brings an interstitial, which "ads manual" keeps open until its
            // close button is tapped. Only then may time run again.
            ASSERT_TRUE(WaitUntil([this] { return State()["ad"] == "interstitial"; }));
            Go("btnCloseAd");
        }
        EXPECT_EQ(State()["timeScale"], 1);
    }
    EXPECT_NE(State()["player"]["weapon"], "Pistol");
    EXPECT_FALSE(WaitUntil([this] { return CountsDown(); }, 25));
}

}  // namespace
}  // namespace test
