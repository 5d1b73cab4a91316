#include "gameplay/progress/player_data.h"
#include "support/play_test.h"

namespace test {
namespace {

constexpr int kLevels = 6;
constexpr int kCoinsPerLevel = 300;

/// From a fresh profile to beyond the last level, by taps and autoplay alone. The parameters are the seed and the frame
/// rate.
class Campaign : public PlayTest, public testing::WithParamInterface<std::tuple<int, int>> {
protected:
    bool Shows(std::string_view screen) { return std::ranges::count(State()["screens"], Json(screen)) > 0; }

    /// Declines every ad break, and takes no revive.
    void WinLevel() {
        Tap("btnPlay");
        Do("autoplay on");
        const auto isOver = [this] {
            if (CanTap("btnNo")) Do("tap btnNo");
            return CanTap("noAdButton");
        };
        ASSERT_TRUE(WaitUntil(isOver, 400)) << State();
        ASSERT_TRUE(Shows("UIVictory")) << State();
        Do("autoplay off");
        Tap("noAdButton");
        ASSERT_TRUE(WaitUntil([this] { return CanTap("btnPlay"); }, 20)) << State();
    }
};

TEST_P(Campaign, WinsEveryLevelAndGoesOnIntoTheLoop) {
    options.game.seed = std::get<0>(GetParam());
    options.framesPerSecond = std::get<1>(GetParam());
    Launch();
    Do("ads watch");
    Tap("btnAccept");
    Tap("btnGotIt");

    for (int level = 1; level <= kLevels; ++level) {
        ASSERT_EQ(State()["scenes"].back(), engine::Format("level-{}", level));
        ASSERT_NO_FATAL_FAILURE(WinLevel());
    }
    EXPECT_NE(State()["scenes"].back(), "level-1") << "the loop leaves the tutorial out";
    ASSERT_NO_FATAL_FAILURE(WinLevel());
    EXPECT_EQ(PlayerData::Coin(), (kLevels + 1) * kCoinsPerLevel);
}

INSTANTIATE_TEST_SUITE_P(Short, Campaign, testing::Values(std::tuple(1, 60)));
INSTANTIATE_TEST_SUITE_P(DISABLED_Soak, Campaign,
                         testing::Combine(testing::Range(1, 11), testing::Values(30, 60, 144)));

}  // namespace
}  // namespace test
