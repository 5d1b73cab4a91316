/*
 * Tests what tells a player that something can be used: a ray interactor that announces gained and
 * lost targets and makes them glow, and a tutorial hint that retires after enough uses. The first
 * test turns an eye between two seats and a plain wall and compares the events, kept in order in
 * one string, with the glow; the second replays rides against a stored counter.
 */
#include "ai/interaction/interactable_event.h"
#include "ai/interaction/raycast_interactor.h"
#include "engine/storage/preferences.h"
#include "support/insect_test.h"

namespace test {
namespace {

using namespace engine;
using Testing::Seat;
using Interaction = InsectTest;

TEST_F(Interaction, FocusAndGlowFollowTheRay) {
    BuildScene(R"([
        {"name": "Eye", "RaycastInteractor": {"interactableLayerMask": ["Default"]}, "OutlineInteractable": {}},
        {"name": "A", "position": [0, 0, 3], "BoxCollider": {}, "Testing.Seat": {}},
        {"name": "B", "position": [3, 0, 0], "BoxCollider": {}, "Testing.Seat": {}},
        {"name": "Wall", "position": [0, 0, -3], "BoxCollider": {}}])");
    std::string heard;
    const auto note = [&](char sign) {
        // The sign is captured by value because the parameter is gone by the time an event
        // arrives, whereas heard outlives the handlers' use.
        return [&, sign](const InteractableEvent::Args& args) { heard += sign + args.Receiver.GetObject().Name(); };
    };
    InteractableEvent::OnInteractable().Add(&Named("Eye"), note('+'));
    InteractableEvent::OnInteractableEnded().Add(&Named("Eye"), note('-'));
    const auto face = [&](float yaw) {
        Named("Eye").GetTransform().SetEulerAngles({0, yaw, 0});
        Step(3);
        return std::pair(Named<Seat>("A").glows, Named<Seat>("B").glows);
    };

    EXPECT_EQ(face(0), std::pair(true, false));
    EXPECT_EQ(face(90), std::pair(false, true));
    EXPECT_EQ(face(180), std::pair(false, false));
    EXPECT_TRUE(Named<RaycastInteractor>("Eye").Interactables().empty());
    face(0);
    // Switching off drops the target at once, and after switching on the ray has to find it anew.
    // This adds -A+A to the string; destroying the seat afterwards adds nothing.
    Named<RaycastInteractor>("Eye").SetEnabled(false);
    Named<RaycastInteractor>("Eye").SetEnabled(true);
    Step();
    DestroyNow(Named("A"));
    Step();
    EXPECT_EQ(heard, "+A-A+B-B+A-A+A");
}

TEST_F(Interaction, AHintShowsUntilThreeUsesOfItsKindAreCounted) {
    Seat& seat = Build(R"({"Testing.Seat": {"tutorialObject": "./Hint", "tutorialKey": "SLIDE"},
        "children": [{"name": "Hint", "WorldText": {}, "Corvale.Hushnook.TutorialObject": {}}]})")
                     .Require<Seat>();
    // Starting from one earlier use, the first two rides show the hint and raise the count to 2
    // and 3. From then on it stays hidden, hence yynn.
    Preferences::Current().SetInt("SLIDE", 1);
    Step();
    std::string shown;
    for (int ride = 0; ride < 4; ++ride) {
        shown += Named("Hint").IsActiveSelf() ? 'y' : 'n';
        seat.Hit({});
        seat.Hit({});  // With the hint hidden, this one is not counted.
        seat.CheckToShowTutorial();
    }
    EXPECT_EQ(shown, "yynn");
    EXPECT_EQ(Preferences::Current().GetInt("SLIDE"), 3);
}

}  // namespace
}  // namespace test
