// What one headless frame costs, beside the floor under it.

#include <benchmark/benchmark.h>

#include "ai/insects/spider.h"
#include "allocations.h"
#include "bare_crowd.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/render/flat.h"
#include "engine/scene/scenes.h"
#include "gameplay/combat/characters/player.h"
#include "gameplay/combat/sensing/auto_aim_handler.h"
#include "playtest/lookup.h"
#include "stage.h"

namespace bench {
namespace {

using namespace engine;

constexpr int kLevel = 3;
constexpr int kWarmFrames = 1200;
constexpr int kTimedFrames = 1200;
constexpr int kNever = -1;

/// All the rooms as one zone, with nothing in it to play with.
constexpr std::string_view kNoToys = R"("Corvale.Hushnook.MapPositionHandler": {"groups": [{"BoxColliders": [
    "./Zones/Kitchen", "./Zones/DiningRoom", "./Zones/LivingRoom", "./Zones/Bedroom", "./Zones/Patio", "./Zones/Playroom"
]}]})";

// Gives one member without the outer braces, so that callers can join it with others. For 20 and
// -1 it reads `"Quorvel.Skitterden.LevelManager": {"spiderCount": [20, 20], "spiderCrazyTime":
// -1}`.
std::string Spiders(std::int64_t count, int frenzyAfterSeconds) {
    return Format(R"("Quorvel.Skitterden.LevelManager": {{"spiderCount": [{0}, {0}], "spiderCrazyTime": {1}}})", count,
                  frenzyAfterSeconds);
}

void TimeFrames(benchmark::State& state, Stage& stage, const std::function<void()>& frame) {
    // The weapon fires by itself, and would thin out the spiders that are being counted.
    playtest::FindPlayer()->GetAutoAimHandler()->SetEnabled(false);
    // Run before the benchmark loop, whose clock starts with its first iteration, so that none of
    // these frames is timed.
    for (int i = 0; i < kWarmFrames; ++i) frame();

    std::int64_t allocations = 0;
    for (auto _ : state) {
        // Counted around `frame` alone, so the loop's own work adds nothing.
        const std::int64_t before = AllocationCount();
        frame();
        allocations += AllocationCount() - before;
    }
    // Divided by the iterations on reporting: 2400 allocations over 1200 frames show as 2.
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};

    const playtest::Json end = stage.Do("state");
    // A run counts if it ends with exactly as many monsters as the argument asked for, at normal
    // time scale and without faults. Otherwise it is reported as an error.
    if (std::ssize(end["monsters"]) != state.range() || end["timeScale"] != 1 || FaultCount() > 0) {
        state.SkipWithError("the level did not play on undisturbed");
    }
}

void TimeLevel(benchmark::State& state, int frenzyAfterSeconds) {
    Stage stage(kLevel, Format("{{{}}}", Spiders(state.range(), frenzyAfterSeconds)));
    stage.Play();
    TimeFrames(state, stage, [&] { stage.Driver().Step(); });
}

void Level(benchmark::State& state) {
    TimeLevel(state, kNever);
}

void Frenzy(benchmark::State& state) {
    TimeLevel(state, 0);
}

/// Spiders that neither leap nor ride, and the HUD painted into the list that a display would ask for.
void Wander(benchmark::State& state) {
    Stage stage(kLevel, Format("{{{}, {}}}", Spiders(state.range(), kNever), kNoToys));
    // Done before play starts, and including inactive spiders, so that none is passed over.
    for (auto* spider : FindAll<Quorvel::Skitterden::Spider>(Inactive::Include)) spider->SetCanJump(false);
    stage.Play();

    FlatList widgets;
    TimeFrames(state, stage, [&] {
        stage.Driver().Step();
        // One list serves all the frames, so the last frame's widgets are dropped before the
        // layers paint again.
        widgets.Truncate();
        FlatLayers::Current().OnScreen.Raise(widgets);
    });
}

void CrowdOnly(benchmark::State& state) {
    // Loaded first because BareCrowd takes its mesh from the current crowd. Neither Play nor the
    // driver's Step is called here, so the game's own frame stays out of the timing.
    Stage stage(kLevel);
    BareCrowd crowd(static_cast<int>(state.range()));
    const float seconds = stage.Driver().FrameSeconds();
    for (int frame = 0; frame < kWarmFrames; ++frame) crowd.Step(seconds);
    for (auto _ : state) crowd.Step(seconds);
}

// The fixed iteration count makes each run time frames 1201 to 2400 after set-up, instead of a
// span that varies with the machine's speed.
BENCHMARK(Level)->Arg(20)->Arg(200)->Arg(1000)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(Frenzy)->Arg(200)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(Wander)->Arg(20)->Arg(200)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdOnly)->Arg(20)->Arg(200)->Arg(1000)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
