/*
 * Drives one running game: the constructor prepares what the game shares, Step runs a frame, and
 * the destructor shuts it down. An ordinary frame advances the clock, simulates, lays out, draws,
 * ends and frees objects, and saves last. A suspended one leaves out the clock and the whole
 * simulation.
 */
#include "engine/scene/world.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/type_name.h"
#include "engine/scene/content.h"
#include "engine/scene/scenes.h"
#include "engine/scene/scheduler.h"

namespace engine {

namespace {

struct Running {
    World* world = nullptr;
};

/// Keeps rounding from putting a step off until the next frame.
constexpr double kFixedStepSlack = 1e-7;

}  // namespace

World::World(const Options& options) {
    Static<Running>().world = this;
    Random::Seed(options.seed);
    Content::Current().Open(options.contentFolder);
    Scenes::Current();
    RunPosted();  // Makes the mailbox before another thread can want it.
}

// Objects end while the content is still open; the member `statics` goes after this body has run.
World::~World() {
    Scenes::Current().UnloadEverything();
    Content::Current().Close();
}

World& World::Current() {
    return *Static<Running>().world;
}

void World::Step(float realSeconds) {
    if (suspended) {
        SuspendedStep.Raise(std::min(realSeconds, Clock::kLongestFrame));
        During(Phase::Input).Raise();
    } else {
        Static<Clock>().Advance(realSeconds);
        Simulate();
    }
    During(Phase::Layout).Raise();
    During(Phase::Draw).Raise();
    // Ending comes before freeing, and saving after both, so that values changed by objects as
    // they end are still written in this frame.
    Scheduler::Current().EndDoomed();
    Scheduler::Current().FreeEnded();
    During(Phase::Save).Raise();
}

void World::Simulate() {
    Scheduler& scheduler = Scheduler::Current();
    RunPosted();
    Scenes::Current().RunDueOperations();
    During(Phase::Input).Raise();
    scheduler.RunStarts();
    RunFixedSteps();
    scheduler.RunUpdates();
    scheduler.RunRoutines(/*afterFixedStep=*/false);
    During(Phase::Tweens).Raise();
    During(Phase::Agents).Raise();
    During(Phase::Animators).Raise();
    scheduler.RunLateUpdates();
    During(Phase::Effects).Raise();
}

// With a step of 0.02 s and a debt of 0.05 s this runs twice and leaves 0.01 s in the clock. A
// frame of zero length runs no step, whatever is owed.
void World::RunFixedSteps() {
    Clock& clock = Static<Clock>();
    const float frameDelta = clock.delta;
    while (frameDelta > 0 && clock.fixedDebt + kFixedStepSlack >= clock.fixedStep) {
        clock.fixedDebt -= clock.fixedStep;
        // Code in a fixed step reads the step's length from the same `delta`, which gets the
        // frame's value back after the loop.
        clock.delta = clock.fixedStep;
        Scheduler::Current().RunFixedUpdates();
        During(Phase::Physics).Raise();
        Scheduler::Current().RunRoutines(/*afterFixedStep=*/true);
    }
    clock.delta = frameDelta;
}

int World::ObjectCount() const {
    int count = 0;
    Scenes::Current().ForEachObject([&](Object&) { ++count; });
    return count;
}

std::set<std::string> World::CreatedTypes() const {
    std::set<std::string> names;
    for (const std::type_info* type : Scheduler::Current().CreatedTypes()) names.insert(DottedName(*type));
    return names;
}

}  // namespace engine
