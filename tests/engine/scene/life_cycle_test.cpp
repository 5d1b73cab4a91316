/*
 * Pins down the order of component callbacks and what happens when objects vanish at awkward
 * moments. Most tests build the same small family of probes, hook code into single callbacks
 * through the trace, and compare the recorded order. The later tests turn to routines, events and
 * channels, whose handlers and owners may be destroyed while they are in use.
 */
#include "engine/core/time.h"
#include "engine/scene/channel.h"
#include "engine/scene/scenes.h"
#include "support/probe.h"
#include "support/world_test.h"

namespace test {
namespace {

using namespace engine;
using namespace Testing;

class LifeCycle : public WorldTest {
protected:
    Scene& BuildFamily() {
        // Each member covers one case: A refers to C, which comes later in the file, B has a
        // disabled component, and D is an inactive object. B is therefore created but not enabled,
        // and D gets no callbacks at all.
        return BuildScene(R"([
            {"name": "A", "Testing.Probe": {"other": "@C"}, "children": [{"name": "B", "Testing.Probe": {"enabled": false}}]},
            {"name": "C", "Testing.Probe": {"number": 7}},
            {"name": "D", "active": false, "Testing.Probe": {}}])");
    }
};

Routine CountEvery(float seconds, int* count) {
    // The count rises in the loop's step, so after each finished wait and not at the start. The
    // routine has no end of its own.
    for (;; ++*count) co_await Seconds(seconds);
}

TEST_F(LifeCycle, SceneSetsAllFieldsThenCreatesInFileOrder) {
    // C is created after A, yet its number must already be set when A's creation runs.
    Trace().on["A.Create"] = [](Probe& a) { EXPECT_EQ(a.other->number, 7); };
    BuildFamily();
    EXPECT_EQ(Trace().Take(), "A.Create A.Enable B.Create C.Create C.Enable");

    Trace().ticks = true;
    frameSeconds = 0.02f;
    Step();
    EXPECT_EQ(Trace().Take(), "A.Start C.Start A.Fixed C.Fixed A.Update C.Update A.Late C.Late");
    // With time stopped the fixed ticks cease, while Update and Late go on.
    Time::SetScale(0);
    Step();
    EXPECT_EQ(Trace().Take(), "A.Update C.Update A.Late C.Late");
}

TEST_F(LifeCycle, UnloadDisablesAllThenDestroysAllThenEmptiesReferences) {
    Scene& scene = BuildFamily();
    const Ref<Probe> a = Named<Probe>("A");
    // A has had its Destroy by now, but references to it only become empty once the whole scene is
    // through.
    Trace().on["C.Destroy"] = [&](Probe&) { EXPECT_TRUE(a); };
    Trace().Take();
    Scenes::Current().Unload(scene);
    Step();
    EXPECT_EQ(Trace().Take(), "A.Disable C.Disable A.Destroy B.Destroy C.Destroy");
    EXPECT_THROW(a->Note("Dead"), std::logic_error);
    EXPECT_EQ(world->ObjectCount(), 0);
}

TEST_F(LifeCycle, DeactivatingInOnCreateHoldsBackTheRest) {
    Trace().on["A.Create"] = [](Probe& a) { a.GetObject().SetActive(false); };
    BuildFamily();
    // Enabling A and creating its child B both wait until A is activated again.
    EXPECT_EQ(Trace().Take(), "A.Create C.Create C.Enable");
    Named("A").SetActive(true);
    EXPECT_EQ(Trace().Take(), "A.Enable B.Create");
}

TEST_F(LifeCycle, FaultAndDestructionInMidFrameStayLocal) {
    BuildFamily();
    Trace().ticks = true;
    Trace().on["A.Update"] = [](Probe& a) {
        DestroyNow(a.GetObject());
        throw std::runtime_error("boom");
    };
    Step();
    // C still gets its Update and Late although A threw just before. Only the end is compared,
    // which leaves the earlier entries of the frame out of it.
    EXPECT_TRUE(Trace().Take().ends_with("A.Update A.Disable A.Destroy B.Destroy C.Update C.Late"));
    EXPECT_TRUE(Logged("boom"));
    expectedFaults = 1;
}

TEST_F(LifeCycle, HeldLoadWaitsAndKeptObjectsOutliveUnloads) {
    Scene& first = BuildFamily();
    Named("C").KeepAcrossScenes();
    Define("scenes/next", R"({"objects": [{"name": "E", "Testing.Probe": {}}]})");
    // An object created during the new scene's start belongs to that scene, even though another
    // was there first.
    Trace().on["E.Create"] = [](Probe&) { EXPECT_EQ(Object::Create("Orphan").GetScene()->Name(), "next"); };
    SceneOperation load = Scenes::Current().Load("next");
    load.AllowActivation(false);
    Step(3);
    EXPECT_FALSE(load.IsDone());

    Trace().Take();
    load.AllowActivation(true);
    Scenes::Current().Unload(first);
    Step();
    // The old scene is taken down before the new one is created. C is missing from the trace
    // because it was kept.
    EXPECT_EQ(Trace().Take(), "A.Disable A.Destroy B.Destroy E.Create E.Enable E.Start");
    EXPECT_TRUE(Named("C").IsActiveInHierarchy());
}

TEST_F(LifeCycle, RoutineOutlivesDisablingButNotDeactivation) {
    BuildFamily();
    Probe& a = Named<Probe>("A");
    int count = 0;
    const RoutineHandle routine = a.Run(CountEvery(0.5f, &count));
    a.SetEnabled(false);
    RunFor(1);
    // Two waits of 0.5 s fit into the second, although the component is disabled.
    EXPECT_EQ(count, 2);

    a.GetObject().SetActive(false);
    EXPECT_FALSE(routine.IsRunning());
    // An inactive owner cannot start a routine, and activating it again does not revive the old
    // one, so the count stays at 2.
    EXPECT_FALSE(a.Run(CountEvery(0.5f, &count)).IsRunning());
    a.GetObject().SetActive(true);
    RunFor(1);
    EXPECT_EQ(count, 2);
}

// The reference is passed by value so that the coroutine keeps its own copy across the wait.
Routine DestroyOwner(Ref<Probe> owner) {
    co_await NextFrame();
    DestroyNow(owner->GetObject());
}

Routine AwaitOwnEnd(Ref<Probe> owner, int* count) {
    co_await DestroyOwner(owner);
    ++*count;
    // Were the routine to go on after its owner's end, this would count up further and the test
    // would see more than 1.
    co_await CountEvery(0, count);
}

TEST_F(LifeCycle, RoutineThatDestroysItsOwnerEndsAtItsNextWait) {
    BuildFamily();
    int count = 0;
    Named<Probe>("A").Run(AwaitOwnEnd(Named<Probe>("A"), &count));
    Step(5);
    EXPECT_EQ(count, 1);
}

TEST_F(LifeCycle, RaiseSurvivesHandlersThatChangeEverything) {
    BuildFamily();
    Probe& a = Named<Probe>("A");
    Probe& c = Named<Probe>("C");
    // Held by pointer so that a handler can delete the event in the middle of its own Raise.
    auto event = std::make_unique<Event<>>();
    std::string calls;
    event->Add(&a, [&] {
        calls += '1';
        event->Add(&a, [&] { calls += "late"; });
        DestroyNow(c.GetObject());
    });
    event->Add(&c, [&] { calls += "dead"; });
    event->Add(&a, [&] {
        calls += '2';
        event.reset();
    });
    event->Add(&a, [&] { calls += "gone"; });
    event->Raise();
    // The handler added during the Raise has to wait for the next one, C's is dropped with its
    // owner, and the last is not reached because the event is gone.
    EXPECT_EQ(calls, "12");
}

TEST_F(LifeCycle, ChannelReplaysToTypedHandlersOnlyAndNeverTheDestroyed) {
    BuildFamily();
    struct : Channel<Ref<Probe>> {
        void Keep(int count) { replay = count; }
    } channel;
    channel.Keep(2);
    // Only the last two values are kept, so D falls out. C is destroyed before anyone registers,
    // which leaves A to be replayed.
    for (const char* name : {"D", "A", "C"}) channel.Raise(Named<Probe>(name));
    DestroyNow(Named("C"));

    std::string calls;
    channel.Register(&channel, [&](Ref<Probe> probe) { calls += probe->GetObject().Name(); });
    channel.Register(&channel, [&] { calls += '-'; });
    channel.Raise(Named<Probe>("B"));
    // A comes from the replay. Raising B then adds the dash first, so the handler without an
    // argument runs before the typed one although it registered later.
    EXPECT_EQ(calls, "A-B");
}

}  // namespace
}  // namespace test
