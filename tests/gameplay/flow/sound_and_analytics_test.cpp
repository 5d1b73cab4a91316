/*
 * Checks that the sound manager's mute switch silences sources and restores them, that clicks and
 * delayed sounds survive a time scale of zero, and that game events become analytics lines. The
 * sound tests share one widget scene with an effects source and a music source; they start sounds,
 * then step a frame and count what has gain. The analytics test builds its component on event
 * channels defined on the spot, raises those events and compares the full ordered list of lines.
 */
#include "engine/audio/mixer.h"
#include "engine/core/time.h"
#include "gameplay/flow/shooter_analytics.h"
#include "gameplay/flow/sound_manager.h"
#include "gameplay/progress/player_data.h"
#include "support/services_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class SoundManagerTest : public test::WidgetTest {
protected:
    SoundManagerTest() {
        Build(R"({"AudioSource#sfx": {}, "children": [{"name": "Music", "AudioSource": {}}],
                  "Tidewrack.SoundManagerReference": {"sfx": ".", "music": "@Music", "soundManager": "sounds/manager"}})");
    }

    // The clip loops and starts on enable, so the prop stays countable for as long as a test runs.
    AudioSource& AddHummingProp() {
        return Build(R"({"AudioSource": {"clip": "sounds/props/flame", "loop": true, "playOnEnable": true},
                         "Quorvel.Skitterden.SyncSoundManager": {"soundManager": "sounds/manager"}})")
            .Require<AudioSource>();
    }

    // Steps first so that sources started or muted since the last frame reach the mixer. A
    // playback at zero gain is left out of the count.
    int Audible() {
        Step();
        return std::ranges::count_if(Mixer::Current().Playing(), [](const Playback& each) { return each.gain > 0; });
    }

    Tidewrack::SoundManager& manager = Load<Tidewrack::SoundManager>("sounds/manager");
    AudioClip& fanfare = Load<AudioClip>("sounds/ui/win");
};

TEST_F(SoundManagerTest, OneSwitchSilencesEverythingAndBringsItBack) {
    AddHummingProp();
    manager.PlayMusic(Load<AudioClip>("sounds/music/lobby"));
    EXPECT_EQ(Audible(), 2);

    manager.MuteSFX(true);
    EXPECT_FALSE(PlayerData::Setting::Sound());
    // Built while muted, so a source that enables itself after the switch was thrown must be
    // silent too.
    AddHummingProp();
    manager.PlaySFX(fanfare);
    kit::AudioLocator::Get().PlayOneShot(fanfare);
    EXPECT_EQ(Audible(), 0);

    manager.MuteSFX(false);
    // Four are the first prop, the music, the second prop and the fanfare from PlaySFX; the last
    // two began under the mute.
    EXPECT_EQ(Audible(), 4) << "the kit's sound was never started";
}

TEST_F(SoundManagerTest, ButtonsClickAndDelayedKitSoundsPlayDuringAPause) {
    BuildCanvas(R"([{"name": "Button", "rect": {"size": [200, 200]}, "Button": {},
                     "Quorvel.Skitterden.ButtonSoundPlayer": {"FXSoundPlayer": "sounds/button-click"}}])");
    // Set before the delayed request, so its one second has to elapse although scaled time stands
    // still.
    Time::SetScale(0);
    kit::AudioLocator::Get().PlayOneShotDelayed(fanfare, {.volume = 0.25f}, 1);
    Step();
    Tap("Button");
    // Just the click is heard here, because the fanfare's delay has not run out.
    EXPECT_EQ(Audible(), 1);

    RunFor(1);
    // An assertion that stops the test, since the next lines index the first playback.
    ASSERT_EQ(Audible(), 1);
    EXPECT_EQ(Mixer::Current().Playing()[0].source, manager.SFX());
    EXPECT_EQ(Mixer::Current().Playing()[0].gain, 0.25f);
}

using ShooterAnalyticsTest = test::ServicesTest;

TEST_F(ShooterAnalyticsTest, LevelsAndCoinsBecomeEvents) {
    Define("loaded", R"({"type": "IntEvent", "replay": 1})");
    Define("result", R"({"type": "GameResultEvent"})");
    Define("coins", R"({"type": "CoinArgumentEvent"})");
    // Raised before the component exists; the channel's replay of 1 hands the level over when the
    // component subscribes.
    Load<IntEvent>("loaded").Raise(4);
    Build(
        R"({"Tidewrack.ShooterAnalytics": {"levelLoaded": "loaded", "resultEvent": "result", "coinArgumentEvent": "coins"}})");

    // A sixteenth is exact in binary, so 40 steps sum to exactly 2.5, the time printed below.
    frameSeconds = 1.0f / 16;
    Step(40);
    // NotDecided goes first and must leave no line.
    for (const GameResult result : {GameResult::NotDecided, GameResult::Lose, GameResult::Victory}) {
        Load<GameResultEvent>("result").Raise(result);
    }
    // Zero is reported as coin_spend, so just amounts above zero count as earned.
    for (const int amount : {300, 0, -100}) Load<CoinArgumentEvent>("coins").Raise({amount, "shop"});

    EXPECT_THAT(
        TakeEvents(),
        ElementsAre(R"(level_start {"level":4})", R"(level_lose {"level":4,"time":2.5})",
                    R"(level_win {"level":4,"time":2.5})", R"(coin_earn {"volume":300,"position":"shop"})",
                    R"(coin_spend {"volume":0,"position":"shop"})", R"(coin_spend {"volume":-100,"position":"shop"})"));
    PlayerData::SetLevel(9);
    EXPECT_EQ(Quorvel::QuorvelConnector::Current().LevelData->Level(), 9);
}

}  // namespace
