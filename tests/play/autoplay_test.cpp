/*
 * Lets the autopilot play real levels to their end and checks the outcome. Each run launches the
 * game with a level and a seed, taps through to play, switches autoplay on and waits for a result.
 * The number of loaded sound clips is noted once play begins and compared at the end.
 */
#include "engine/audio/mixer.h"
#include "support/play_test.h"

namespace test {
namespace {

class Autoplay : public PlayTest {
protected:
    void Begin(int level, int seed) {
        options.game.scene = engine::Format("level-{}", level);
        options.game.seed = seed;
        Launch();
        Do("enter");
        // Level 1 opens with a popup that has to be closed before the play button can be tapped.
        if (level == 1) Tap("btnClose");
        Tap("btnPlay");
        clipsBeforePlay = engine::Mixer::Current().Clips().size();
    }

    void ExpectVictory() {
        Do("autoplay on");
        EXPECT_EQ(Do("finish 300")["result"], "Victory") << options.game.scene << ", seed " << options.game.seed;
        // A win does not excuse faults recorded along the way.
        EXPECT_EQ(State()["faults"], 0);
        // A clip is synthesised as it is loaded, which would stall a frame in play.
        EXPECT_EQ(engine::Mixer::Current().Clips().size(), clipsBeforePlay) << "a sound was loaded in play";
    }

    std::size_t clipsBeforePlay = 0;
};

TEST_F(Autoplay, WinsEveryLevelWithThePistolThatItIsGivenOrFetches) {
    for (int level = 1; level <= 6; ++level) {
        Begin(level, level);
        ExpectVictory();
    }
}

TEST_F(Autoplay, WinsLevelThreeUntouchedWhenAttentiveAndDiesInLevelSixWhenCareless) {
    Begin(3, 1);
    ExpectVictory();
    // Full health at the end shows that nothing touched the player.
    EXPECT_EQ(State()["player"]["health"], 100);

    Begin(6, 1);
    Do("autoplay careless");
    EXPECT_EQ(Do("finish 300")["result"], "Lose");
}

TEST_F(Autoplay, WinsWhenItOnlyStartsAfterTheFrenzy) {
    Begin(3, 1);
    // Long enough for the first monster to have turned mad, as the next line confirms.
    Do("wait 95");
    EXPECT_EQ(State()["monsters"][0]["mad"], true);
    ExpectVictory();
}

}  // namespace
}  // namespace test
