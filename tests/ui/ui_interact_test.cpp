/*
 * Checks how the player boards, keeps and leaves rides by means of the on-screen buttons. The
 * fixture sets a slide in front of the player and waits until it has been noticed, so each test
 * starts with the slide's button on show. Pressing raises the button's click event directly
 * instead of going through a tap.
 */
#include "ai/interaction/effector.h"
#include "engine/widgets/button.h"
#include "kit/movement_behaviour.h"
#include "support/arena_test.h"

using namespace engine;

namespace {

/// The player, facing the slide's ladder, with the buttons on a canvas.
class Riding : public test::ArenaTest {
protected:
    Riding() {
        Build(R"({"template": "ui/canvas", "children": [{"template": "hud/interact"}]})");
        slide = Place("rides/slide", {0, 0, 5}).Require<Effector>();
        Step(2);
    }
    bool Shows(std::string_view button) { return Named(button).IsActiveSelf(); }
    void Press(std::string_view button) { Named<Button>(button).Clicked.Raise(); }
    Corvale::IEffectable& Body() { return *player->GetInChildren<Corvale::IEffectable>(Inactive::Include); }

    Ref<Effector> slide;
};

TEST_F(Riding, TheButtonAndOutlineFollowThePlayersGazeAndNobodyElses) {
    EXPECT_TRUE(Shows("btnSlide"));
    EXPECT_FALSE(Shows("btnTrain"));
    EXPECT_TRUE(slide->Require<Outline>().IsEnabled());

    player->GetTransform().Rotate({0, 180, 0});
    // This second character stands in front of the slide and can detect rides, but only the
    // player's own gaze may light the button and outline.
    Build(R"({"position": [0, 1, 1], "NavMeshAgent": {"enabled": false}, "AIEffectable": {},
              "RaycastInteractor": {"interactableLayerMask": ["Ride"]}})");
    Step(2);
    EXPECT_FALSE(Shows("btnSlide"));
    EXPECT_FALSE(slide->Require<Outline>().IsEnabled());
}

TEST_F(Riding, ARiderCannotBoardASecondRide) {
    Press("btnSlide");
    // The player is already bound to the slide here, so pressing the train's button must leave the
    // train free and the slide as the current effector.
    RunFor(0.3f);
    const Effector& train =
        *Place("rides/train", player->GetTransform().Position() + Vec3(2.1f, 1, 3)).GetInChildren<Effector>();
    Step(2);
    ASSERT_TRUE(Shows("btnTrain"));
    Press("btnTrain");
    EXPECT_TRUE(train.CanInteract());
    EXPECT_EQ(Body().GetEffector(), slide.Get());
}

TEST_F(Riding, APlayerWhoDiesOnARideRevivesFreeAtItsExit) {
    Press("btnSlide");
    RunFor(0.8f);
    ASSERT_TRUE(Body().IsInteracting());
    Health().Hit({.damage = 1000});
    RunFor(0.2f);
    Raise("revive");
    RunFor(3);

    // The ride has to outlive the death of its rider, and the checks below would read through an
    // empty Ref if it did not.
    ASSERT_TRUE(slide);
    EXPECT_TRUE(slide->CanInteract());
    EXPECT_TRUE(player->Require<kit::MovementBehaviour>().IsActiveAndEnabled());
    EXPECT_EQ(player->GetTransform().Parent(), nullptr);
    EXPECT_LT(Distance(player->GetTransform().Position(), Named("Exit").GetTransform().Position()), 0.1f);
    EXPECT_EQ(FindFirst<Ragdoll>(), nullptr);
}

}  // namespace
