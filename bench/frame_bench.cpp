// What one headless frame costs, beside the floor under it.

#include <benchmark/benchmark.h>

#include "allocations.h"
#include "bare_crowd.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "stage.h"

namespace bench {
namespace {

constexpr int kLevel = 3;
constexpr int kWarmFrames = 1200;
constexpr int kTimedFrames = 1200;
constexpr int kNever = -1;

void TimeFrames(benchmark::State& state, int frenzyAfterSeconds) {
    Stage stage(kLevel, engine::Format(R"({{"spiderCount": [{0}, {0}], "spiderCrazyTime": {1}}})", state.range(),
                                       frenzyAfterSeconds));
    stage.Play();
    stage.Driver().Step(kWarmFrames);

    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = AllocationCount();
        stage.Driver().Step();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] = {static_cast<double>(allocations), benchmark::Counter::kAvgIterations};

    const playtest::Json end = stage.Do("state");
    if (std::ssize(end["monsters"]) != state.range() || end["timeScale"] != 1 || engine::FaultCount() > 0) {
        state.SkipWithError("the level did not play on undisturbed");
    }
}

void Level(benchmark::State& state) {
    TimeFrames(state, kNever);
}

void Frenzy(benchmark::State& state) {
    TimeFrames(state, 0);
}

void CrowdOnly(benchmark::State& state) {
    Stage stage(kLevel);
    BareCrowd crowd(static_cast<int>(state.range()));
    const float seconds = stage.Driver().FrameSeconds();
    for (int frame = 0; frame < kWarmFrames; ++frame) crowd.Step(seconds);
    for (auto _ : state) crowd.Step(seconds);
}

BENCHMARK(Level)->Arg(20)->Arg(200)->Arg(1000)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(Frenzy)->Arg(200)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(CrowdOnly)->Arg(20)->Arg(200)->Arg(1000)->Iterations(kTimedFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
