/*
 * Runs rides and hide boxes through their use in a small staged world. Stage builds the floor, one
 * object and two walkers, Ann and Bob, and records a user's name when the object reports that it
 * has finished with one. The ride tests are repeated for the rides listed as RideCase values; the
 * wheel's angles and the boxes have tests of their own. Results are read from outside: position,
 * parent, scale, the interacting flag and the recorded names.
 */
#include "ai/interaction/effectables.h"
#include "ai/interaction/ferris.h"
#include "ai/interaction/hide_box.h"
#include "engine/storage/preferences.h"
#include "support/world_test.h"

using namespace engine;
using Corvale::IEffectable;
using Corvale::Hushnook::IInteractable;
using Corvale::Hushnook::IInteractor;

namespace {

/// One household object on an open floor, and two walkers to use it.
class Household : public test::WorldTest {
protected:
    void Stage(std::string_view furnishing) {
        // One point of damage kills a walker, and its body stays, so that a test can still look at
        // where it lies.
        Define("walker", R"({"CharacterHealth": {"health": 1, "destroyBodyWhenDied": false,
                                                 "bloodFx": "fx/splat", "bloodFinalFx": "fx/splat"},
                             "NavMeshAgent": {}, "AIHiderEffectable": {},
                             "RaycastInteractor": {"interactableLayerMask": ["Ride"]}})");
        // The doubled braces come out as single ones, since the text passes through Format; the
        // one plain pair takes the furnishing's path.
        BuildScene(Format(R"([
            {{"BoxCollider": {{"center": [0, -0.5, 0], "size": [16, 1, 16]}}}},
            {{"position": [6, 0, 6], "NavMeshSurface": {{"layers": ["Default", "HideBox", "Ride"]}}}},
            {{"template": "{}"}},
            {{"name": "Ann", "template": "walker", "position": [-4, 0, -4]}},
            {{"name": "Bob", "template": "walker", "position": [4, 0, -4]}}])",
                          furnishing));
        thing = FindFirst<Effector>();
        thing->FinishedInteraction().Add(thing.Get(), [this](IInteractable&, IEffectable* user) {
            // The user may be null, and such an end leaves no name.
            if (user) finished.push_back(user->Owner().GetObject().Name());
        });
        Step(2);
    }
    bool Use(std::string_view who) { return thing->Interact(&Named<IInteractor>(who)); }
    bool IsBlocked(std::string_view who) { return Named<IEffectable>(who).IsInteracting(); }
    Transform& Body(std::string_view who) { return Named(who).GetTransform(); }
    // Gives up after 20 seconds, so an object that stays busy fails the test instead of hanging
    // it.
    bool BecomesFree() {
        return RunUntil([this] { return thing->CanInteract(); }, 20);
    }

    using Names = std::vector<std::string>;
    Ref<Effector> thing;
    Names finished;
};

struct RideCase {
    std::string path;
    std::string exit;
    // Names the stored counter of uses, and also the test case.
    std::string hintKey;
    // Whether a shot sets the empty ride going.
    bool runsWhenShot;
};

class EveryRide : public Household, public testing::WithParamInterface<RideCase> {
protected:
    void SetUp() override { Stage(GetParam().path); }
    float DistanceFromExit(std::string_view who) {
        return Distance(Body(who).Position(), Body(GetParam().exit).Position());
    }
};

INSTANTIATE_TEST_SUITE_P(, EveryRide,
                         testing::Values(RideCase{"rides/slide", "Exit", "SLIDE", false},
                                         RideCase{"rides/train", "Exit", "TRAIN", true},
                                         RideCase{"rides/trampoline", "Mat", "TRAMPOLINE", false},
                                         RideCase{"rides/ferris-wheel", "Exit", "FERRIS", true}),
                         [](const auto& info) { return info.param.hintKey; });

TEST_P(EveryRide, TakesOneRiderAtATimeAndDropsEachAtTheExit) {
    ASSERT_TRUE(Use("Ann"));
    EXPECT_TRUE(IsBlocked("Ann"));
    EXPECT_FALSE(Use("Bob"));

    // On the slide and the wheel, Ann is now still in the air.
    ASSERT_TRUE(BecomesFree());
    // Bob may board as soon as the ride is free, even before Ann has landed; half a second later
    // she must be done.
    ASSERT_TRUE(Use("Bob"));
    RunFor(0.5f);
    EXPECT_EQ(finished, Names{"Ann"});
    EXPECT_FALSE(IsBlocked("Ann"));
    EXPECT_TRUE(IsBlocked("Bob"));

    ASSERT_TRUE(RunUntil([&] { return !IsBlocked("Bob"); }, 20));
    EXPECT_EQ(finished, (Names{"Ann", "Bob"}));
    EXPECT_LT(DistanceFromExit("Bob"), 0.7f);
    EXPECT_EQ(Body("Bob").Parent(), nullptr);
    EXPECT_LT(Angle(Body("Bob").Up(), kUp), 0.1f);
}

TEST_P(EveryRide, LosesItsHintAfterThreeUses) {
    // The hint is up before uses 0, 1 and 2 and gone before use 3. The fourth use also shows that
    // the stored count stops at 3.
    for (int use = 0; use < 4; ++use) {
        EXPECT_EQ(Named("Hint").IsActiveSelf(), use < 3);
        ASSERT_TRUE(Use("Ann"));
        EXPECT_FALSE(Named("Hint").IsActiveSelf());
        // A ride can be free while its last rider is still on the way down, so both are awaited
        // before Ann boards again.
        ASSERT_TRUE(RunUntil([&] { return thing->CanInteract() && !IsBlocked("Ann"); }, 20));
    }
    EXPECT_EQ(Preferences::Current().GetInt(GetParam().hintKey), 3);
}

TEST_P(EveryRide, RunsEmptyOrIgnoresAShot) {
    thing->Hit({});
    // The train and the wheel are set going by the shot, so they are busy here and free again
    // later.
    EXPECT_EQ(thing->CanInteract(), !GetParam().runsWhenShot);
    EXPECT_TRUE(BecomesFree());
}

TEST_P(EveryRide, IsFreeAgainAfterLosingItsRider) {
    // The rider is lost once just after boarding and once later on.
    for (const float seconds : {0.05f, 1.0f}) {
        // A copy is destroyed, which keeps Ann for the second round.
        Instantiate(Named("Ann")).SetName("Doomed");
        ASSERT_TRUE(Use("Doomed"));
        RunFor(seconds);
        Destroy(Named("Doomed"));
        ASSERT_TRUE(BecomesFree());
    }
}

TEST_P(EveryRide, LeavesARiderWhoDiesAndIsHiddenAtTheExit) {
    ASSERT_TRUE(Use("Ann"));
    RunFor(1);
    Named<ITarget>("Ann").Hit({.damage = 1});
    // Dead and hidden before her ride is over, Ann must still be let go, and her end is reported
    // once.
    Named("Ann").SetActive(false);
    Step(2);
    EXPECT_FALSE(IsBlocked("Ann"));
    EXPECT_EQ(Body("Ann").Parent(), nullptr);
    ASSERT_TRUE(BecomesFree());
    EXPECT_LT(DistanceFromExit("Ann"), 0.01f);
    EXPECT_EQ(finished, Names{"Ann"});
}

TEST_F(Household, TheWheelTurnsToARightAngleWithItsSeatsLevel) {
    Stage("rides/ferris-wheel");
    // The expected angles equal the start rounded to the nearest right angle, plus 90 for a seat
    // at 5 or 180 for one at 9. So 130 becomes 90 and ends at 180 or 270, 50 also becomes 90, and
    // 270 + 180 = 450 comes round to 90.
    const struct {
        float from, seatX, to;
    } turns[] = {{130, 5, 180}, {130, 9, 270}, {50, 5, 180}, {50, 9, 270}, {270, 9, 90}};
    for (const auto& turn : turns) {
        Body("Pivot").SetLocalEulerAngles({0, 0, turn.from});
        thing->GetTransform().SetPosition(Body("Wheel").TransformPoint({turn.seatX, 1, 0}));
        thing->Hit({});
        ASSERT_TRUE(BecomesFree());
        EXPECT_NEAR(Body("Pivot").LocalEulerAngles().z, turn.to, 0.01f);
        EXPECT_LT(Angle(Body("Cup3").Up(), kUp), 0.1f);
    }
}

TEST_F(Household, ABoxHidesASpiderUntilItIsShot) {
    Stage("props/hide-boxes/carton");
    ASSERT_TRUE(Use("Ann"));
    EXPECT_FALSE(Use("Bob"));
    RunFor(2);
    EXPECT_TRUE(IsBlocked("Ann"));
    // Inside the box the spider is scaled to nothing and the flap is shut again.
    EXPECT_EQ(Body("Ann").LocalScale(), Vec3(0));
    EXPECT_EQ(Angle(Body("Flap").LocalRotation(), Quat()), 0);

    // The first shot opens the flap by 140 degrees and puts Ann out at the exit; the second, at
    // the empty box, shuts it.
    thing->Hit({});
    RunFor(1);
    EXPECT_EQ(finished, Names{"Ann"});
    EXPECT_EQ(Body("Ann").LocalScale(), Vec3(1));
    EXPECT_EQ(Body("Ann").Parent(), nullptr);
    EXPECT_LT(Distance(Body("Ann").Position(), Body("Exit").Position()), 0.2f);
    EXPECT_NEAR(Angle(Body("Flap").LocalRotation(), Quat()), 140, 0.1f);

    thing->Hit({});
    RunFor(1);
    EXPECT_EQ(Angle(Body("Flap").LocalRotation(), Quat()), 0);
}

TEST_F(Household, ANewcomerTakesABoxOverAndADestroyedHiderLeavesItUsable) {
    Stage("props/hide-boxes/chest");
    ASSERT_TRUE(Use("Ann"));
    RunFor(2);
    // Bob comes two seconds after Ann here, and not at once as in the carton test, where he is
    // turned away.
    ASSERT_TRUE(Use("Bob"));
    RunFor(2);
    EXPECT_FALSE(IsBlocked("Ann"));
    EXPECT_TRUE(IsBlocked("Bob"));

    // One goes while inside, and one while it waits for the lid.
    Destroy(Named("Bob"));
    Instantiate(Named("Ann")).SetName("Doomed");
    Step();
    ASSERT_TRUE(Use("Doomed"));
    // Destroyed before a frame has run since it asked for the box, so it has not got inside.
    Destroy(Named("Doomed"));
    RunFor(2);

    ASSERT_TRUE(Use("Ann"));
    RunFor(2);
    EXPECT_TRUE(thing->Stop());
    RunFor(1);
    // Ann is listed once for giving way to Bob and once for Stop; the two that were destroyed
    // leave no name.
    EXPECT_EQ(finished, (Names{"Ann", "Ann"}));
}

}  // namespace
