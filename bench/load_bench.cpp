// What it costs to open a level.

#include <benchmark/benchmark.h>

#include "engine/render/occlusion_grid.h"
#include "engine/render/scenery.h"
#include "stage.h"

namespace bench {
namespace {

/// From a cold start, through the splash, to the level's lobby, with the meshes and the shading that a display asks
/// for in its first frame. Going from one level to the next does only a part of this.
void Load(benchmark::State& state) {
    std::optional<Stage> stage;
    for (auto _ : state) {
        stage.emplace(static_cast<int>(state.range()));
        for (engine::Scenery* scenery : engine::Scenery::All()) scenery->Chunks();
        benchmark::DoNotOptimize(engine::OcclusionGrid(engine::Scenery::Baked()->SolidShapes()));
    }
}

BENCHMARK(Load)->DenseRange(1, kLevelCount)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
