/*
 * Plays the end-of-level, pause, tutorial and level strip screens through taps, simulated videos
 * and event channels, then checks coins, settings and requests to continue. Show puts a screen up,
 * and End raises a level result and starts listening for the request that follows. Requests gather
 * in one list that is not emptied within a test, so an expectation on it covers everything up to
 * that point.
 */
#include "engine/core/time.h"
#include "gameplay/progress/player_data.h"
#include "support/arena_test.h"
#include "ui/meta/ui_game_pause.h"
#include "ui/meta/ui_level_progress.h"
#include "ui/meta/ui_tutorial.h"
#include "ui/meta/ui_victory.h"

namespace test {
namespace {

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class LevelScreens : public ArenaTest {
protected:
    template <class T = Tidewrack::UICanvas>
    T& Show(std::string_view screen) {
        T& shown = Instantiate(Load<Object>(Format("screens/{}", screen))).Require<T>();
        RunFor(0.5f);
        return shown;
    }

    // Unregistering first keeps a second call in the same test from recording one request twice.
    // The listener is in place before the result is raised, so an immediate request is caught too.
    void End(GameResult result) {
        Load<GameResultEvent>("channels/continue").Unregister(this);
        Load<GameResultEvent>("channels/continue").Register(this, [this](GameResult on) { requests.push_back(on); });
        Load<GameResultEvent>("channels/result").Raise(result);
        RunFor(0.6f);
    }

    std::vector<GameResult> requests;
};

// The victory screen ignores a defeat. Once the player has gone on without a video, late calls to
// its handlers must change nothing: 300 coins and one request in all.
TEST_F(LevelScreens, APlainVictoryPaysOnceAndContinuesAfterAnInterstitial) {
    auto& victory = Show<Tidewrack::EndGame::UIVictory>("victory");
    RunFor(40);  // Interstitials are capped at first.
    End(GameResult::Lose);
    EXPECT_EQ(victory.IsOpened(), false);
    End(GameResult::Victory);
    const int before = PlayerData::Coin();
    Tap("noAdButton");
    EXPECT_THAT(Pressable(), Not(Contains("adButton")));
    victory.OnRewarded();  // A video that was asked for earlier pays late.
    victory.OnNoAd();
    ASSERT_TRUE(RunUntil([this] { return ShownAd() == AdFormat::Interstitial; }));
    EXPECT_EQ(PlayerData::Coin(), before + 300);
    EXPECT_THAT(requests, ElementsAre(GameResult::Victory));
}

// The bar's value in the middle is 6, so the plain 300 coins become 1800. A video without a reward
// leaves that figure standing, and the second tap does not choose a new multiplier.
TEST_F(LevelScreens, AVideoPaysTheMultiplierThatTheTapStoppedOn) {
    auto& victory = Show<Tidewrack::EndGame::UIVictory>("victory");
    End(GameResult::Victory);  // Half a sweep: the marker is over the middle.
    const int before = PlayerData::Coin();
    Tap("adButton");
    Video(false);
    EXPECT_EQ(PlayerData::Coin(), before);
    EXPECT_EQ(TextOf("Amount"), "1800");
    Tap("adButton");
    Video(true);
    victory.OnNoAd();
    RunFor(3);
    EXPECT_EQ(PlayerData::Coin(), before + 1800);
    EXPECT_THAT(requests, ElementsAre(GameResult::Victory));
    EXPECT_FALSE(ShownAd());
}

TEST_F(LevelScreens, TheMultiplierBarHasAValueAllTheWayAlong) {
    Show("victory");
    // The first pair fixes the element type for the braces after it. Both -380 and 380 still
    // belong to a zone and give 2, while -381 lies outside and gives 1 rather than nothing.
    for (const auto& [x, value] : {std::pair(-381, 1), {-380, 2}, {-228, 4}, {0, 6}, {227, 4}, {380, 2}}) {
        RectOf(Named("Multiplier").GetTransform().Child(1)).SetAnchoredPosition({x, 0});
        EXPECT_EQ(Named<Tidewrack::ForceBar>("Multiplier").GetValue(), value) << x;
    }
}

TEST_F(LevelScreens, TheReviveOfferRunsOutAndComesBackWithTheNextDefeat) {
    const auto& defeat = Show("defeat");
    Health().Hit({.damage = 1000});
    End(GameResult::Lose);
    Tap("adButton");
    Video(true);
    EXPECT_TRUE(Health().IsAlive());
    EXPECT_EQ(defeat.IsOpened(), false);
    EXPECT_THAT(requests, testing::IsEmpty());

    End(GameResult::Lose);
    // End has already run 0.6 seconds, so the offer is checked 6.6 and 7.6 seconds after the
    // defeat and must lapse in between.
    RunFor(6);
    EXPECT_THAT(Pressable(), Contains("adButton"));
    RunFor(1);
    EXPECT_THAT(Pressable(), Not(Contains("adButton")));
    Tap("noAdButton");
    EXPECT_THAT(requests, ElementsAre(GameResult::Lose));
}

TEST_F(LevelScreens, OneResumeEndsAPauseThatWasOpenedTwice) {
    Place("flow/game-manager");
    auto& pause = Show("pause");
    pause.Open();
    pause.Open();
    EXPECT_EQ(Time::Scale(), 0);
    // Opening does not count up: a single Close has to bring the scale back to 1.
    pause.Close();
    EXPECT_EQ(Time::Scale(), 1);
    pause.Open();
    EXPECT_EQ(Time::Scale(), 0) << "it pauses again while it is still shrinking away";
}

TEST_F(LevelScreens, TheSwitchesStoreAndShowTheirValuesDuringAPause) {
    Place("flow/game-manager");
    // One switch starts off and the other on, so the test sees a change in both directions.
    PlayerData::Setting::SetVibration(false);
    Show("pause").Open();
    RunFor(0.5f);
    const auto tick = [this](std::string_view row) {
        return Named(row).GetTransform().Find("Tick/Check")->Require<Image>().Alpha();
    };
    EXPECT_EQ(std::pair(tick("Sound"), tick("Vibration")), std::pair(1.0f, 0.0f));
    Tap("Sound");
    Tap("Vibration");
    RunFor(0.5f);
    EXPECT_EQ(std::pair(tick("Sound"), tick("Vibration")), std::pair(0.0f, 1.0f));
    EXPECT_FALSE(PlayerData::Setting::Sound());
    EXPECT_TRUE(PlayerData::Setting::Vibration());
}

TEST_F(LevelScreens, TheTutorialShowsOnce) {
    const Ref first = Instantiate(Load<Tidewrack::UITutorial>("screens/tutorial"));
    const Ref second = Instantiate(Load<Tidewrack::UITutorial>("screens/tutorial"));
    Step();
    EXPECT_TRUE(first);
    // A Ref turns false once its object is destroyed, which tells the two copies apart.
    EXPECT_FALSE(second);
}

TEST_F(LevelScreens, TheStripShowsTheGroupOfFiveAroundTheLevel) {
    // Raised before the strip exists, so the strip has to pick up the last value by itself. With 7
    // raised, level 8 is current in the group 6 to 10; with 10 raised, 11 opens the next group.
    Load<IntEvent>("channels/level-loaded").Raise(7);
    Show<Quorvel::Skitterden::UILevelProgress>("level-strip");
    const auto strip = [this] {
        std::vector<std::string> stops;
        for (Transform* stop : Named("Stops").GetTransform().Children()) {
            stops.push_back(Format("{} {}", stop->Find("Label")->Require<Text>().GetText(),
                                   stop->Find("Badge")->Require<Image>().GetSprite()->Name()));
        }
        return stops;
    };
    EXPECT_THAT(strip(), ElementsAre("6 level-done.svg", "7 level-done.svg", "8 level-current.svg",
                                     "9 level-coming.svg", "10 level-coming.svg"));
    Load<IntEvent>("channels/level-loaded").Raise(10);
    EXPECT_EQ(strip().front(), "11 level-current.svg");
}

}  // namespace
}  // namespace test
