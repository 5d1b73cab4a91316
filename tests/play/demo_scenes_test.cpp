/*
 * Tours the demo scenes and levels, and proves that together they create every registered
 * component type. Each visit launches a scene, presses some buttons and waits; the names of the
 * types created are then added to a set that outlives the launches. At the end the registered
 * names are reduced by that set, and nothing may remain.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/play_test.h"

namespace test {
namespace {

/// Runs whole scenes, and keeps account of the component types that have been created in any of them.
class Scenes : public PlayTest {
protected:
    void Visit(const std::string& scene, double seconds, const std::vector<std::string>& buttons = {}) {
        SCOPED_TRACE(scene);
        options.game.scene = scene;
        Launch();
        Do("enter");
        Do("ads watch");
        for (const std::string& button : buttons) {
            Tap(button);
            Do("wait 0.5");
        }
        Wait(seconds);
    }

    // Collects after the wait, so whatever a later command brings about needs another Wait to be
    // counted.
    void Wait(double seconds) {
        Do("wait {}", seconds);
        for (const Json& name : Json(Do("types")["created"])) created.insert(name.get<std::string>());
    }

    std::set<std::string> created;
};

TEST_F(Scenes, BetweenThemCreateEveryComponentTypeWithoutAFault) {
    Visit("demo-enemies", 120, {"btnRise", "btnSpawn"});
    // Hits, a move and a disabled component bring out types that merely watching the scene would
    // not, and the Wait below records them.
    Do("hit PromptZombie 999");
    Do("hit Pumpkin 1");
    Do("place -2 0 1.2 0");
    Do("call Aim SetEnabled false");
    Wait(20);
    Visit("demo-hide-and-seek", 120);
    Visit("demo-range", 5);
    // The objects are hit by id, since a name could match several.
    for (const Json& dummy : Json(Do("find PickupDropper")["objects"])) Do("hit {} 999", dummy["id"].get<int>());
    Do("hit player 999");
    Wait(1);
    Visit("demo-ads", 5);
    Visit("demo-screens", 2, {"btnSelection"});
    Visit("demo-screens", 2, {"btnFreeUpgrade"});
    Visit("level-1", 10, {"btnClose", "btnPlay"});
    for (int level = 3; level <= 6; ++level) Visit(engine::Format("level-{}", level), 10, {"btnPlay"});
    // Level 2 is visited apart from the others because it takes the extra power buttons, followed
    // by a long stretch of autoplay.
    Visit("level-2", 1, {"btnPlay", "btnInvincible", "btnInvisible", "btnSpeed", "btnUnlimitedBullet"});
    Do("wait 5");
    Do("autoplay on");
    Wait(90);

    std::vector<std::string> missing = Do("types")["registered"];
    // Types whose names begin with "Testing." are exempt from the count.
    std::erase_if(missing,
                  [&](const std::string& name) { return created.contains(name) || name.starts_with("Testing."); });
    EXPECT_THAT(missing, testing::IsEmpty());
}

}  // namespace
}  // namespace test
