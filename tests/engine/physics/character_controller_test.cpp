/*
 * Walks a character controller over floors, walls, stairs, slopes and loose bodies, at 10, 60 and
 * 240 frames a second with the same expected positions. Box adds an obstacle, Walk moves the
 * controller with gravity and counts the frames off the ground, and ExpectAt compares the position
 * of its feet. The floor is two boxes that meet at x = 0, so many of the walks also cross a seam.
 * The controller comes to rest about 0.4 m from a wall, which gives the expected numbers.
 */
#include "engine/physics/character_controller.h"

#include "engine/core/log.h"
#include "support/world_test.h"

namespace engine {
namespace {

/// The parameter is the frame rate, which none of the results may depend on.
class CharacterControllerTest : public test::WorldTest, public testing::WithParamInterface<int> {
protected:
    CharacterControllerTest() {
        Box({-10, -0.1f, 0}, {20, 0.2f, 40});
        Box({10, -0.1f, 0}, {20, 0.2f, 40});
        walker = &Build(R"({"layer": "Shooter", "position": [-2, 0, 0], "CharacterController": {},
                            "Rigidbody": {"isKinematic": true}, "CapsuleCollider": {"center": [0, 1, 0]}})")
                      .Require<CharacterController>();
        Walk({}, 0.1f);
    }

    // The extra text is pasted right after the BoxCollider object, so it must be empty or begin
    // with a comma.
    void Box(Vec3 center, Vec3 size, float roll = 0, std::string_view more = "") {
        Build(
            Format(R"({{"position": [{}, {}, {}], "rotation": [0, 0, {}], "BoxCollider": {{"size": [{}, {}, {}]}}{}}})",
                   center.x, center.y, center.z, roll, size.x, size.y, size.z, more));
    }

    /// Under gravity; returns the number of frames that it was off the ground.
    int Walk(Vec3 velocity, float seconds) {
        const float step = 1.0f / GetParam();
        int airborne = 0;
        for (int frame = 0; frame < RoundToInt(seconds / step); ++frame) {
            // On the ground the fall starts over but is never zero, so each move presses down and
            // finds the floor again. At 10 frames a second that is 20 * 0.1 * 0.1 = 0.2 m a frame,
            // at 240 about 0.00035 m. In the air the speed builds up, and it is kept between
            // calls.
            fall = (walker->IsGrounded() ? 0 : fall) - 20 * step;
            walker->Move((velocity + kUp * fall) * step);
            airborne += !walker->IsGrounded();
        }
        return airborne;
    }

    void ExpectAt(Vec3 expected, float tolerance = 0.03f) {
        const Vec3 at = walker->GetTransform().Position();
        EXPECT_LT(Distance(at, expected), tolerance) << at.x << ", " << at.y << ", " << at.z;
    }

    CharacterController* walker;
    float fall = 0;
};

INSTANTIATE_TEST_SUITE_P(FrameRates, CharacterControllerTest, testing::Values(10, 60, 240));

TEST_P(CharacterControllerTest, SlidesAlongAWallIntoACornerAndGetsOutAgain) {
    Box({1.05f, 1.5f, 0}, {0.1f, 3, 8});
    Box({1.05f, 1.5f, 8}, {0.1f, 3, 8});
    Box({0, 1.5f, 9.05f}, {8, 3, 0.1f});
    EXPECT_EQ(Walk({4, 0, 3}, 2), 0);
    // The wall's face is at x = 1, so the controller slides at x = 0.6. It keeps its full 3 m/s
    // along z, past the joint between the two wall boxes at z = 4.
    ExpectAt({0.6f, 0, 6});
    Walk({4, 0, 3}, 2);
    ExpectAt({0.6f, 0, 8.6f});
    Walk({0, 0, -3}, 1);
    ExpectAt({0.6f, 0, 5.6f});
}

TEST_P(CharacterControllerTest, KeepsItsPaceAndItsFootingUpAndDownStairs) {
    for (int step = 0; step < 10; ++step) Box({5 + step * 0.35f, 0.125f + step * 0.25f, 0}, {10, 0.25f, 3});
    EXPECT_EQ(Walk({4, 0, 0}, 2), 0);
    // The stairs must not cost any pace: 2 s at 4 m/s lead from x = -2 to x = 6, on the top step
    // at 10 * 0.25 = 2.5 m.
    ExpectAt({6, 2.5f, 0}, 0.1f);
    Walk({-4, 0, 0}, 1);
    const Vec3 midway = walker->GetTransform().Position();
    Walk({}, 1);
    ExpectAt(midway);
    EXPECT_EQ(Walk({-4, 0, 0}, 1), 0);
    ExpectAt({-2, 0, 0}, 0.1f);
}

TEST_P(CharacterControllerTest, ClimbsARampButNeitherASteepSlopeNorAHighStep) {
    Box({0, 0, 0}, {12, 0.01f, 2}, 30);
    Box({0, 0, 4}, {12, 0.01f, 2}, 60);
    Box({1, 0.2f, 8}, {2, 0.4f, 2});
    // The 30 degree ramp is climbed at full horizontal pace to x = 4, where the round foot rests a
    // little above 4 * tan 30 = 2.31. The 60 degree slope and the 0.4 m step both stop the
    // controller near x = 0, where they begin.
    const Vec3 ends[] = {{4, 2.39f, 0}, {-0.24f, 0, 4}, {-0.41f, 0, 8}};
    for (const Vec3& end : ends) {
        walker->GetTransform().SetPosition({-2, 0, end.z});
        EXPECT_EQ(Walk({3, 0, 0}, 2), 0);
        ExpectAt(end, 0.06f);
    }
}

TEST_P(CharacterControllerTest, FallsOffALedgeAndIsStoppedByACeiling) {
    Box({-2, 1, 5}, {2, 2, 2});
    walker->GetTransform().SetPosition({-2, 2, 5});
    EXPECT_GT(Walk({3, 0, 0}, 2), 0);
    EXPECT_NEAR(walker->GetTransform().Position().y, 0, 0.02f);

    walker->SetHeight(1);
    Box({4, 1.7f, 5}, {4, 0.4f, 4});
    EXPECT_TRUE(walker->HasRoomFor(1.4f));
    EXPECT_FALSE(walker->HasRoomFor(1.8f));
    // The box's underside is at 1.5 m and the controller is 1 m tall, so of the 1 m asked for
    // about 0.48 m is possible.
    EXPECT_NEAR(walker->Move(kUp).y, 0.48f, 0.02f);
    EXPECT_TRUE(walker->HitCeiling());
    EXPECT_FALSE(walker->IsGrounded());
}

TEST_P(CharacterControllerTest, IsBlockedByHeavyBodiesOnlyAndPushedOutOfWhatItIsPutIn) {
    Box({0, 0.5f, 0}, Vec3(1), 0, R"(, "layer": "Objects", "Rigidbody": {"mass": 1})");
    Box({3, 0.5f, 0}, Vec3(1), 0, R"(, "layer": "Objects", "Rigidbody": {"mass": 40})");
    Walk({4, 0, 0}, 2);
    ExpectAt({2.1f, 0, 0});
    walker->GetTransform().SetPosition({3.4f, 0, 0});
    Walk({}, 0.5f);
    // The heavy box spans x = 2.5 to 3.5. From 3.4 the nearer way out is to the right, to 3.5 +
    // 0.4 = 3.9.
    ExpectAt({3.9f, 0, 0});
}

}  // namespace
}  // namespace engine
