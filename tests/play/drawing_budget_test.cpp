#include "support/play_test.h"

namespace test {
namespace {

using DrawingBudget = PlayTest;

// The costliest view that build/bench finds: from the townhouse's bedroom, across the hall and the playroom.
TEST_F(DrawingBudget, HoldsInTheLastLevelBeforeAndInTheFrenzy) {
    options.game.scene = "level-6";
    options.game.screenSize = {160, 90};
    Launch();
    Do("enter");
    Tap("btnPlay");
    for (const int seconds : {5, 88}) {
        Do("wait {}", seconds);
        for (const int yaw : {225, 240, 255}) {
            Do("place 16 3.6 4 {}", yaw);
            driver->Step();
            const Json cost = Do("screenshot {}", profile / "view.png");
            EXPECT_LE(cost["drawCalls"], 150);
            EXPECT_LE(cost["triangles"], 150'000);
            EXPECT_GT(cost["triangles"], 75'000) << "the house is not in view";
        }
    }
}

}  // namespace
}  // namespace test
