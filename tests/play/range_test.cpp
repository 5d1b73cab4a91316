/*
 * Steers the player by raw touches, keys and mouse moves and checks that both ways of control
 * walk, sprint, turn and fire. Each test starts at z = 5 with a yaw of 180, and the results come
 * from the driver's report on the player.
 */
#include "support/play_test.h"

namespace test {
namespace {

/// The range's hall runs along z at x = 6, and its pistol stands at z = 2.
class Range : public PlayTest {
protected:
    Range() {
        options.game.scene = "demo-range";
        Launch();
        Do("enter");
        Do("place 6 0 5 180");
    }

    Json Hero() { return State()["player"]; }
    // The rounds gone from a full magazine, so a reload brings this back to 0.
    int RoundsSpent() { return Hero()["ammoTotal"].get<int>() - Hero()["ammo"].get<int>(); }
    double Z() { return Hero()["position"][2]; }

    /// Metres down the hall in the next half second.
    double Stride() {
        // At a yaw of 180 the player walks towards smaller z, so the earlier value minus the later
        // is positive.
        const double before = Z();
        Do("wait 0.5");
        return before - Z();
    }
};

TEST_F(Range, ThreeFingersWalkSprintLookAndFire) {
    Do("touch 0 down 200 600");
    Do("wait 0.1");
    Do("touch 0 move 200 520");
    Do("wait 0.5");
    // The finger is 80 units from where it went down, which gives 4.5 metres a second. At 200
    // units the stride below exceeds 3.3, or 6.6 a second, which is a sprint.
    EXPECT_NEAR(Stride(), 2.25, 0.05);
    EXPECT_EQ(Hero()["weapon"], "Pistol");
    Do("touch 5 down 400 400");  // The stick is taken.
    Do("touch 0 move 200 400");
    Do("wait 0.4");
    EXPECT_GT(Stride(), 3.3);
    Do("touch 0 up 200 400");
    Do("wait 0.5");
    EXPECT_LT(Stride(), 0.01);

    Do("touch 1 down 700 300");
    Do("wait 0.1");
    Do("touch 1 move 828 300");
    Do("wait 0.5");
    EXPECT_NEAR(Hero()["yaw"].get<double>(), 215, 0.5);
    Do("tap btnFire");
    EXPECT_EQ(RoundsSpent(), 1);
    Do("tap btnJump");
    Do("wait 0.3");
    EXPECT_GT(Hero()["position"][1], 1);
}

TEST_F(Range, KeysAndMouseDoTheSame) {
    Do("key W down");
    Do("wait 1");
    Do("key Left Shift down");
    Do("wait 0.4");
    EXPECT_GT(Stride(), 3.3);
    Do("key W up");
    Do("mouse move -100 0");
    Do("wait 0.5");
    EXPECT_NEAR(Hero()["yaw"].get<double>(), 166, 0.5);
    Do("mouse left down");
    Do("wait 0.1");
    EXPECT_EQ(RoundsSpent(), 1);
    Do("key R down");
    Do("wait 1");
    EXPECT_EQ(RoundsSpent(), 0);
}

}  // namespace
}  // namespace test
