/*
 * Runs the level loader and the game manager over six empty levels and checks which level is
 * loaded, how the counter moves and how pauses nest. Requests go out on event channels, as in the
 * game, and take effect over the next two frames. Standing sums up the loaded levels and the
 * counter in one text. Progress lives in PlayerData, so a test that wants another starting point
 * sets it before Start.
 */
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "gameplay/combat/game_result.h"
#include "gameplay/flow/level_loader.h"
#include "gameplay/progress/player_data.h"
#include "support/world_test.h"

namespace test {
namespace {

using namespace engine;

class GameFlow : public WorldTest {
protected:
    /// The real loader and manager over empty levels.
    void Start(int lowerLoopLevel = 3) {
        for (int level = 1; level <= 6; ++level) Define(Format("scenes/level-{}", level), R"({"objects": []})");
        // The text goes through Format, so each brace of the JSON is doubled and the single pair
        // takes the loop level.
        BuildScene(Format(R"([{{"template": "flow/game-manager"}},
            {{"template": "flow/level-loader", "Tidewrack.LevelLoader": {{"lowerLoopLevel": {}}}}}])",
                          lowerLoopLevel));
        Step(2);
    }

    void Raise(const std::string& channel) { Load<AnyChannel>("channels/" + channel).Raise(); }

    void Continue(GameResult result, int requests = 1) {
        for (int i = 0; i < requests; ++i) Load<GameResultEvent>("channels/continue").Raise(result);
        // The result only asks for the next level; the end of the transition is told afterwards,
        // so repeated requests fall before it.
        Load<BoolEvent>("channels/loading-transition").Raise(false);
        Step(2);
    }

    /// Such as "level-2 #1": the loaded levels and the counter.
    std::string Standing() {
        std::string names;
        for (const Scene* scene : Scenes::Current().Loaded())
            names += scene->BuildIndex() > 1 ? scene->Name() + ' ' : "";
        return Format("{}#{}", names, PlayerData::Level());
    }
};

TEST_F(GameFlow, VictoryAdvancesOnceDefeatRepeatsAndProgressIsKept) {
    TemporaryFolder profile;
    Preferences::Current().Open(profile.Path());
    Start();
    EXPECT_EQ(Standing(), "level-1 #0");
    // Two requests for the same victory must move on by one level, not two.
    Continue(GameResult::Victory, 2);
    EXPECT_EQ(Standing(), "level-2 #1");
    Continue(GameResult::Lose);
    EXPECT_EQ(Standing(), "level-2 #1");
    Raise("reload");
    // Asked twice, the level must still be loaded once: a second copy would show up in Standing.
    Raise("reload");
    Step(2);
    EXPECT_EQ(Standing(), "level-2 #1");

    Restart();
    // The profile is opened again before Start, because the loader picks its level from what is
    // stored there.
    Preferences::Current().Open(profile.Path());
    Start();
    EXPECT_EQ(Standing(), "level-2 #1");
}

TEST_F(GameFlow, LoopsOverTheLaterLevelsAfterTheLast) {
    Start();
    std::set<int> seen;
    for (int round = 0; round < 40; ++round) {
        // Puts the player back on the last level, so that each victory has to wrap around.
        PlayerData::SetLevelInBuildSetting(6);
        Continue(GameResult::Victory);
        seen.insert(PlayerData::LevelInBuildSetting());
    }
    // Both ends belong to the loop. The pick varies from round to round: if the four were equally
    // likely, forty rounds would miss one about 4 times in 100,000.
    EXPECT_EQ(seen, std::set({3, 4, 5, 6}));
    EXPECT_EQ(PlayerData::Level(), 40);
}

TEST_F(GameFlow, IndexOutsideTheBuildGivesTheNearestLevel) {
    PlayerData::SetLevelInBuildSetting(99);
    PlayerData::SetLevel(12);
    // The loop's lower end is outside the build as well, so the victory below has to fall back to
    // level 6 again.
    Start(/*lowerLoopLevel=*/50);
    EXPECT_EQ(Standing(), "level-6 #12");
    Continue(GameResult::Victory);
    EXPECT_EQ(Standing(), "level-6 #13");
    // Loading a level directly leaves the counter alone.
    Tidewrack::LevelLoader::Instance()->LoadLevel(-4);
    Step(2);
    EXPECT_EQ(Standing(), "level-1 #13");
}

TEST_F(GameFlow, PausesUnwindInNestedOrder) {
    Start();
    Time::SetScale(0.5f);
    // Each pause keeps the scale that it found, first 0.5 and then 0. The resumes give them back
    // in reverse, and one with nothing left to undo sets 1.
    const std::pair<const char*, float> steps[] = {
        {"pause", 0}, {"pause", 0}, {"resume", 0}, {"resume", 0.5f}, {"resume", 1}};
    for (const auto& [channel, scale] : steps) {
        Raise(channel);
        EXPECT_EQ(Time::Scale(), scale);
    }
}

}  // namespace
}  // namespace test
