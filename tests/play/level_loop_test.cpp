/*
 * Plays the game through driver commands and reads the outcome from the driver's state, the mixer
 * and the stored player data. The helpers build on each other: WinTheTutorial launches, plays and
 * wins the first level and ends in the lobby of level-2 with 300 coins, where Play and Win can
 * carry on. A fatal assert leaves only the helper it stands in, which is why some calls are
 * wrapped in ASSERT_NO_FATAL_FAILURE. The last three tests start in a chosen level to follow the
 * music, the sound switch and the time scale.
 */
#include <gmock/gmock.h>

#include "engine/audio/mixer.h"
#include "engine/storage/preferences.h"
#include "gameplay/progress/player_data.h"
#include "support/play_test.h"

namespace test {
namespace {

/// The game as a player meets it, by taps alone.
class LevelLoop : public PlayTest {
protected:
    bool Shows(std::string_view screen) { return std::ranges::count(State()["screens"], Json(screen)) > 0; }
    bool IsIn(std::string_view scene) { return std::ranges::count(State()["scenes"], Json(scene)) > 0; }
    int Coins() { return PlayerData::Coin(); }

    /// The names of all the tunes that are playing.
    std::string Music() {
        // The names are joined without a gap, so comparing with one name also fails when two tunes
        // overlap, as in "lobbylevel". An empty string means that no music plays.
        std::string names;
        for (const engine::Playback& playback : engine::Mixer::Current().Playing()) {
            if (playback.clip->Path().starts_with("sounds/music/")) names += playback.clip->Name();
        }
        return names;
    }

    void Play() {
        ASSERT_TRUE(WaitUntil([this] { return CanTap("btnPlay"); }));
        EXPECT_EQ(Music(), "lobby");
        Tap("btnPlay");
        Do("wait 0.5");
        ASSERT_TRUE(Shows("UIInGame"));
        EXPECT_EQ(Music(), "level");
    }

    void TryTheNextWeapon() {
        Tap("scrollRightButton");
        Do("wait 1");
        Tap("btnBuy");
        Do("wait 5");
    }

    void Win() {
        Do("autoplay on");
        ASSERT_TRUE(WaitUntil(
            [this] {
                // The poll also acts: whenever btnNo can be tapped, it is tapped before the
                // victory screen is looked for.
                if (CanTap("btnNo")) Do("tap btnNo");
                return Shows("UIVictory");
            },
            240))
            << State();
        Do("autoplay off");
    }

    void WinTheTutorial() {
        Launch();
        Do("ads {}", ads);
        Tap("btnAccept");
        Tap("btnGotIt");
        Play();
        Win();
        Tap("noAdButton");
        ASSERT_TRUE(WaitUntil([this] { return IsIn("level-2") && CanTap("btnPlay"); }));
        EXPECT_EQ(Coins(), 300);
    }

    // WinTheTutorial passes this to the driver right after its launch, so a test has to change it
    // before that call.
    std::string ads = "watch";
};

TEST_F(LevelLoop, GoesFromTheSplashThroughTwoLevelsAndIsThereAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(WinTheTutorial());
    // A skipped video earns nothing, so play starts with the Pistol. After "ads watch" further
    // down, the same taps bring the Swatter.
    Do("ads skip");
    TryTheNextWeapon();
    Play();
    EXPECT_EQ(State()["player"]["weapon"], "Pistol");

    Do("ads watch");
    Tap("btnPause");
    Do("wait 0.5");
    EXPECT_EQ(State()["timeScale"], 0);
    Tap("btnExitGame");
    TryTheNextWeapon();
    Play();
    EXPECT_EQ(State()["player"]["weapon"], "Swatter");
    EXPECT_EQ(State()["timeScale"], 1);

    Do("hit player 1000");
    // Ten looks 0.2 seconds apart cover the two seconds after the death, in which no button may be
    // offered.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(Do("buttons")["buttons"], Json::array()) << "while the death camera moves";
        Do("wait 0.2");
    }
    Tap("adButton");
    ASSERT_TRUE(WaitUntil([this] { return CanTap("btnPause"); }));
    EXPECT_EQ(State()["player"]["health"], 100);

    ASSERT_NO_FATAL_FAILURE(Win());
    const int before = Coins();
    Tap("adButton");
    ASSERT_TRUE(WaitUntil([this] { return IsIn("level-3"); }, 15));
    const int after = Coins();
    EXPECT_THAT(after - before, testing::AnyOf(600, 1200, 1800));

    // A second launch within the test has to find the level and the coins that the first run
    // saved.
    Launch();
    Do("enter");
    EXPECT_TRUE(IsIn("level-3"));
    EXPECT_EQ(Coins(), after);
}

TEST_F(LevelLoop, ThePreferencesHaveTheirKeyFromTheStart) {
    Launch();
    EXPECT_TRUE(engine::Preferences::Current().CustomKey().has_value());
}

TEST_F(LevelLoop, BothLevelsCanBeWonWhenNoAdEverFills) {
    ads = "empty";
    ASSERT_NO_FATAL_FAILURE(WinTheTutorial());
    Play();
    ASSERT_NO_FATAL_FAILURE(Win());
    Tap("noAdButton");
    EXPECT_TRUE(WaitUntil([this] { return IsIn("level-3"); }));
    // The tutorial left 300, so 600 means that the second level paid 300 without an ad.
    EXPECT_EQ(Coins(), 600);
}

TEST_F(LevelLoop, TheFrenzysTuneBeginsWithItAndComesBackAfterARevive) {
    options.game.scene = "level-2";
    Launch();
    Do("ads watch");
    Do("enter");
    Play();
    ASSERT_TRUE(WaitUntil(
        [this] {
            if (CanTap("btnNo")) Do("tap btnNo");
            return State()["monsters"][0]["mad"] == true;
        },
        120));
    Do("wait 0.2");
    EXPECT_EQ(Music(), "frenzy");

    Do("hit player 1000");
    ASSERT_TRUE(WaitUntil([this] { return CanTap("adButton"); }));
    // The music has stopped by the time the revive is offered, so the frenzy's tune must be
    // started anew after it.
    EXPECT_EQ(Music(), "");
    Tap("adButton");
    ASSERT_TRUE(WaitUntil([this] { return CanTap("btnPause"); }));
    Do("wait 0.2");
    EXPECT_EQ(Music(), "frenzy");
}

TEST_F(LevelLoop, NothingIsHeardWithTheSoundSwitchedOff) {
    options.game.scene = "level-6";
    Launch();
    Do("ads empty");
    Do("enter");
    Play();
    // The level's tune is already playing here, so the switch has to silence running sounds as
    // well as new ones.
    Do("call sounds/manager MuteSFX true");
    Do("autoplay careless");
    for (int i = 0; i < 300; ++i) {
        Do("wait 0.1");
        for (const engine::Playback& playback : engine::Mixer::Current().Playing())
            ASSERT_EQ(playback.gain, 0) << playback.clip->Path();
    }
}

TEST_F(LevelLoop, TimeStandsOnlyWhileAPauseOrTheOfflineNoticeShows) {
    options.game.scene = "level-2";
    Launch();
    Do("ads empty");
    Do("enter");
    // Each round holds time twice, by a pause and by the offline notice, and the rounds differ in
    // which is lifted first. With one gone the scale must still be 0, so neither may simply set it
    // back to 1 when it leaves.
    for (const bool resumeFirst : {false, true}) {
        Play();
        Do("hit player 1000");
        // The death camera covers the button, but a pause can be asked for in the same frame.
        Do("call Pause Open");
        Do("network off");
        Do("wait 6");
        // fmt checks format strings at compile time, so a command chosen while running has to go
        // through fmt::runtime.
        Do(fmt::runtime(resumeFirst ? "call Pause Close" : "network on"));
        Do("wait 6");
        EXPECT_EQ(State()["timeScale"], 0);
        Do(fmt::runtime(resumeFirst ? "network on" : "call Pause Close"));
        Tap("noAdButton");
        EXPECT_EQ(State()["timeScale"], 1);
    }
}

}  // namespace
}  // namespace test
