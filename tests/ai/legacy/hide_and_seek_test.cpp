/*
 * Plays the hide-and-seek demo scene: catching and carrying, hiding in a box, swinging gates and
 * outdoor sounds. The fixture loads the scene, puts the Stroller aside and raises the event that
 * ends loading before it looks up its characters. The tests then place characters and call their
 * methods directly, and let time pass so that jumps, animations and triggers can finish before the
 * outcome is checked.
 */
#include "ai/interaction/interactable_event.h"
#include "ai/legacy/hushnook/hide_box.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "support/world_test.h"

namespace test {
namespace {

using namespace engine;
using namespace Corvale::Hushnook;

/// What a scene that uses the box has to supply.
class Hider final : public Corvale::Effectable, public IHider {
public:
    void StartHide() override {}
    void EndHide() override {}
};

// Reaches nothing by itself. It only carries the body that the box is to act on, so a test can ask
// for hiding without walking up to the box.
class HidingHands final : public InteractorBase {
public:
    void Use(Corvale::IEffectable& body) { SetEffectable(&body); }
    const std::vector<Ref<IInteractable>>& Interactables() override { return none; }

private:
    // Has to be a member, because Interactables returns a reference to it.
    std::vector<Ref<IInteractable>> none;
};

class HideAndSeek : public WorldTest {
protected:
    HideAndSeek() {
        Scenes::Current().LoadNow("demo-hide-and-seek");
        Named("Stroller").SetActive(false);
        Load<VoidEvent>("channels/loading-ended").Raise();
        seeker = Named<Character>("Seeker");
        hider = Named<Character>("Hider");
        box = Named<HideBox>("Box");
        Step(3);
    }

    bool HideInBox() {
        Hider& body = hider->GetObject().Add<Hider>();
        // The new Hider takes over the settings of the scene's Effectable, so the box treats it
        // like the original body. The casts select the Entity part of each object, as Hider has
        // several bases.
        hider->Require<Corvale::Effectable>().GetType()->Copy(static_cast<Entity*>(hider->Get<Corvale::Effectable>()),
                                                              static_cast<Entity*>(&body), {});
        HidingHands& hands = hider->GetObject().Add<HidingHands>();
        hands.Use(body);
        return box->Interact(&hands);
    }

    void WalkTo(Vec3 point) {
        // The seeker is placed at the point, not walked there; the time afterwards is for triggers
        // and gates to respond.
        seeker->SetPosition(point);
        RunFor(0.7f);
    }

    Ref<Character> seeker;
    Ref<Character> hider;
    Ref<HideBox> box;
};

TEST_F(HideAndSeek, PlayerCatchesHoldsAndPutsDownAndRenewUndoesIt) {
    hider->SetCurrentTarget(seeker);
    // A catch by the hider must do nothing to the seeker, even with the seeker as its target.
    hider->Catch();
    EXPECT_TRUE(seeker->IsAlive);

    int deaths = 0;
    Character::OnDie().Add(seeker.Get(), [&] { ++deaths; });
    seeker->SetCurrentTarget(hider);
    // Set by hand before the catch; its return to false is what later tells that the whole catch
    // is over.
    seeker->IsAttacking = true;
    seeker->Catch();
    RunFor(0.3f);
    // The catch has two stages: after 0.3 seconds the victim is held at Grab, and a second later
    // it has become a child of Cradle.
    EXPECT_EQ(hider->GetTransform().Position(), seeker->GetTransform().Find("Grab")->Position());
    RunFor(1);
    EXPECT_EQ(hider->GetTransform().Parent(), seeker->GetTransform().Find("Cradle"));
    EXPECT_TRUE(hider->LoveFX->IsPlaying());
    ASSERT_TRUE(RunUntil([&] { return !seeker->IsAttacking; }));
    EXPECT_TRUE(hider->AliveAnimator().IsInState("Sleep"));
    // Any of the three would be wrong after being put down: still having a parent, dying a second
    // time, or moving.
    EXPECT_FALSE(hider->GetTransform().Parent() || hider->Die(*seeker) || hider->Speed() > 0);

    hider->Renew();
    EXPECT_TRUE(hider->CanDie());
    EXPECT_EQ(hider->Speed(), 14);
    // The refused second death must not have raised the event again.
    EXPECT_EQ(deaths, 1);
}

TEST_F(HideAndSeek, HiderIsSafeForTenSecondsAndThenPushedOut) {
    ASSERT_TRUE(HideInBox());
    // An occupied box turns the seeker away as long as the hider has only just asked to enter.
    EXPECT_FALSE(box->Interact(seeker->Interactor));
    RunFor(10.3f);
    // At 10.3 seconds the hider is still protected behind a closed box; at 11.3 it can be caught
    // again and stands near the exit.
    EXPECT_EQ(box->CurrentState(), HideBox::HideBoxState::Close);
    EXPECT_FALSE(hider->CanDie());
    RunFor(1);
    EXPECT_TRUE(hider->CanDie());
    EXPECT_LT(Distance(hider->GetTransform().Position(), box->GetTransform().Find("Exit")->Position()), 0.5f);
}

TEST_F(HideAndSeek, HiderWhoAsksAgainInMidJumpStillEndsUpHidden) {
    ASSERT_TRUE(box->Interact(seeker->Interactor));
    RunFor(1);
    ASSERT_TRUE(HideInBox());
    // The answer to this second request is ignored on purpose; what counts is that it does not
    // upset the jump already in progress.
    box->Interact(hider->Get<HidingHands>());
    RunFor(2);
    EXPECT_EQ(box->CurrentState(), HideBox::HideBoxState::Close);
    EXPECT_FALSE(hider->CanDie());
}

TEST_F(HideAndSeek, SeekerFindsTheBoxAndTurnsItsHiderOut) {
    ASSERT_TRUE(HideInBox());
    RunFor(2);
    std::string told;
    const Tracked listener;
    InteractableEvent::OnInteractable().Add(&listener, [&] { told += "near "; });
    InteractableEvent::OnInteractableEnded().Add(&listener, [&] { told += "gone "; });
    // This spot is within reach of the box and the next one, 2.3 to the side, is not, so each
    // event should come exactly once.
    WalkTo({0.3f, 0, -8.2f});
    EXPECT_TRUE(seeker->Interactor->Reaches(box));
    WalkTo({-2, 0, -8.2f});
    EXPECT_EQ(told, "near gone ");

    int finished = 0;
    box->FinishedInteraction.Add(&listener, [&] { ++finished; });
    EXPECT_TRUE(box->Interact(seeker->Interactor));
    RunFor(1);
    // A single request by the seeker finishes twice, and afterwards the box is empty.
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(box->EffectableInside());
}

TEST_F(HideAndSeek, GatesSwingAwayFromWhoeverComesAndALockedOneStaysShut) {
    // A leaf that is shut looks along kForward. An x below -0.8 means that it has turned by more
    // than about 53 degrees.
    const auto leaf = [&](const char* gate) { return Named(gate).GetTransform().Find("Rotor")->Forward(); };
    WalkTo({0.3f, 0, -6.3f});
    EXPECT_LT(leaf("Gate").x, -0.8f);
    EXPECT_LT(leaf("OtherGate").x, -0.8f);
    WalkTo({0.3f, 0, -3});
    EXPECT_EQ(leaf("LockedGate"), kForward);
}

TEST_F(HideAndSeek, WaterSplashesAndBirdsSingOnlyWhileAllAreOutdoors) {
    WalkTo({2, 0, -5.6f});
    // Named throws if there is no such object, so this checks that the splash has appeared.
    EXPECT_NO_THROW(Named("Splash"));

    const AudioSource& birds = Named<AudioSource>("Indoors");
    hider->SetPosition({2, 0, 3});
    WalkTo({-2, 0, 3});
    // The seeker is outdoors now but the hider is still inside, so the birds must stay silent
    // until it has left too.
    WalkTo({-2, 0, -8});
    EXPECT_FALSE(birds.IsPlaying());
    hider->SetPosition({0, 0, -8});
    RunFor(0.1f);
    EXPECT_TRUE(birds.IsPlaying());
}

TEST_F(HideAndSeek, AvoidancePriorityOfTheDepartedIsReused) {
    DestroyNow(seeker->GetObject());
    // The first newcomer gets the 0 given up by the destroyed seeker. The second gets 2, because 1
    // is still in use.
    for (const int expected : {0, 2}) {
        EXPECT_EQ(Instantiate(Load<Character>("demo/hide-and-seek/child")).GetNavMeshAgent()->AvoidancePriority(),
                  expected);
    }
}

}  // namespace
}  // namespace test
