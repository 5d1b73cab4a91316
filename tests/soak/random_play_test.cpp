/*
 * Plays the game with random input on many seeds, and checks a set of rules at each frame. A test
 * first stores progress or picks a scene, then calls Begin, which launches the game, makes the
 * monkey and hooks WatchFrame in; after that, whatever runs frames also runs the checks.
 * MonkeyAround and WinLevel stop soon after a check fails, and the destructor then writes out the
 * commands that led there. Replay has no such checks: it feeds one script to two processes and
 * compares the hashes of their last states.
 */
#include <fstream>

#include "engine/core/fault.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/widget_queries.h"
#include "gameplay/combat/characters/player.h"
#include "gameplay/progress/player_data.h"
#include "playtest/lookup.h"
#include "soak/monkey.h"
#include "soak/playtest_process.h"
#include "soak/soak_test.h"
#include "ui/meta/ad_break/ads_popup_ingame.h"
#include "ui/meta/offers/ui_weapon_ad_popup.h"
#include "ui/meta/ui_game_pause.h"

namespace test {
namespace {

using namespace engine;

/// The game in a monkey's hands, with what must always hold checked before each frame.
class MonkeyTest : public SoakTest {
protected:
    void Begin() {
        constexpr int kFrameRates[] = {60, 30, 60, 144, 20};
        // The choices repeat after 5, 4 and 2 seeds, so together they cycle through 20 setups.
        // Seed 3 gets 144 frames per second, the tall screen and the config file.
        options.framesPerSecond = kFrameRates[GetParam() % std::size(kFrameRates)];
        if (GetParam() % 4 == 3) options.game.screenSize = {720, 1600};
        if (GetParam() % 2 == 1) WriteFileAtomically(profile / "remote-config.json", R"({"ad_break_on": true})");
        // Read before the launch, because the running game saves over this file and a replay needs
        // the state it started from.
        stored = ReadFile(profile / "prefs.json").value_or("{}");
        Launch();
        monkey.emplace(*driver, dice);
        // Taken before the watcher is added, so that the first frame is compared with the stored
        // coins and not with 0.
        coins = PlayerData::Coin();
        driver->BeforeFrame.Add(&watcher, [this] { WatchFrame(); });
    }

    // The base class quits the game only after this has run, so State can still ask it.
    ~MonkeyTest() override {
        if (!HasFailure()) return;
        const std::string file = Format("{}random-play-{}.txt", testing::TempDir(), GetParam());
        std::ofstream(file) << monkey->Script();
        std::cerr << State() << "\nFrom the profile " << stored << ", the commands in " << file << " lead to this\n";
    }

    void MonkeyAround(double seconds) {
        // The end is in simulated time, which WatchFrame adds up; an act without a frame brings it
        // no closer.
        const double end = played + seconds;
        while (played < end && !HasFailure()) monkey->Act();
        monkey->Stop();
    }

    /// Leaves every menu, plays, and takes any revive.
    void WinLevel() {
        constexpr double kPatience = 900;
        const int level = PlayerData::Level();
        monkey->Send("autoplay on");
        // Any change of the stored level ends the loop. Each round taps at most one button and
        // then waits, so time passes and the patience can run out even when nothing can be tapped.
        for (const double end = played + kPatience; PlayerData::Level() == level && !HasFailure();) {
            ASSERT_LT(played, end) << "there is no way forward; buttons: " << Do("buttons");
            const Json buttons = Do("buttons")["buttons"];
            // The order is a priority: a name that is missing or refuses the tap gives way to the
            // next, and btnPlay comes last. With adButton ahead of noAdButton, an offer that shows
            // both is accepted.
            for (const char* name :
                 {"btnAccept", "btnGotIt", "btnNo", "btnClose", "adButton", "noAdButton", "btnPlay"}) {
                const auto named = [&](const Json& button) { return button["name"] == name; };
                if (std::ranges::any_of(buttons, named) && monkey->Send("tap {}", name)["ok"] == true) break;
            }
            monkey->Send("wait 0.5");
        }
    }

private:
    void WatchFrame() {
        constexpr int kLargestReward = 5000;
        constexpr float kWidestGrounds = 80;
        constexpr double kLongestTransition = 2.5;  // The slow motion of a death takes 2 s.
        played += driver->FrameSeconds();
        if (HasFailure()) return;

        ASSERT_EQ(FaultCount(), 0);
        ASSERT_GE(PlayerData::Coin(), 0);
        // The change since the last frame: going from 300 to 900 coins counts as 600. Spending
        // gives a negative number and passes.
        ASSERT_LE(PlayerData::Coin() - std::exchange(coins, PlayerData::Coin()), kLargestReward);

        if (const Player* player = playtest::FindPlayer()) {
            ASSERT_LT(Length(player->GetTransform().Position()), kWidestGrounds) << "the player has left the world";
        }

        const bool running = Time::EffectiveScale() == 1 && !World::Current().IsSuspended();
        // While there is an excuse, the mark keeps up with `played`. Without one the gap grows by
        // a frame's time each frame, and fails at 2.5 s.
        if (running || ShowsReasonToStandStill()) lastExcused = played;
        ASSERT_LT(played - lastExcused, kLongestTransition) << "time is slowed or frozen, and nothing says why";
    }

    bool ShowsReasonToStandStill() {
        return !playtest::ShownAd(driver->Game().Services()).is_null() || IsOpen<Tidewrack::UIGamePause>() ||
               IsOpen<Tidewrack::AdsPopupIngame>() || IsOpen<UIWeaponAdPopup>() ||
               std::ranges::count(VisibleTexts(), "No internet") > 0;
    }

    template <class Canvas>
    static bool IsOpen() {
        const Canvas* canvas = FindFirst<Canvas>();
        return canvas && canvas->IsOpened() == true;
    }

    const Tracked watcher;
    std::string stored;
    std::optional<Monkey> monkey;
    double played = 0;  ///< Simulated seconds.
    double lastExcused = 0;
    int coins = 0;
};

using RandomPlay = MonkeyTest;

// At five minutes a seed, the long run is ten hours of the monkey.
TEST_P(RandomPlay, NeverBreaksTheGameOrLeavesThePlayerStuck) {
    // Seed 0 gives level 1 and stores nothing, so it starts on a fresh profile; seeds 1 to 5 give
    // levels 2 to 6. It has to come before Begin, which launches the game.
    if (const int level = 1 + GetParam() % 6; level > 1) StoreProgress(level, dice.Range(0, 3000));
    Begin();
    for (int spell = 0; spell < 3 && !HasFailure(); ++spell) {
        MonkeyAround(100);
        WinLevel();
    }
}
SOAK_SEEDS(RandomPlay, 2, 120);

using RandomDemo = MonkeyTest;

TEST_P(RandomDemo, NeverBreaksTheGame) {
    constexpr const char* kScenes[] = {"demo-range", "demo-enemies", "demo-hide-and-seek", "demo-screens", "demo-ads"};
    options.game.scene = AnyOf(kScenes, dice);
    Begin();
    MonkeyAround(120);
}
SOAK_SEEDS(RandomDemo, 1, 50);

using Replay = SoakTest;

TEST_P(Replay, TheSameSeedAndCommandsGiveTheSameGameInAnotherProcess) {
    // Seed 0 gives level 6, and seeds 1 to 5 give levels 2 to 6.
    StoreProgress(2 + (GetParam() + 4) % 5, 1000);
    const playtest::TemporaryFolder otherProfile;
    // Copied before the launch, so that both games start from the same files.
    std::filesystem::copy(profile.Path(), otherProfile.Path());

    Launch();
    Monkey monkey(*driver, dice);
    // Sent through the monkey and not through Do, so that these commands are in the script too.
    for (const char* command : {"enter", "wait 1", "tap btnPlay", "autoplay on", "wait 20"}) monkey.Send("{}", command);
    for (int i = 0; i < 150; ++i) monkey.Act();
    // This is the script's last command, so the other process answers it last and back() is its
    // counterpart.
    const Json state = monkey.Send("state");

    PlaytestProcess other(otherProfile.Path(), options.game.seed, monkey.Script());
    ASSERT_EQ(other.Wait(), 0) << other.Log();
    EXPECT_EQ(other.Answers().back()["hash"], state["hash"]);
}
SOAK_SEEDS(Replay, 1, 20);

}  // namespace
}  // namespace test
