// The costliest views of each level, as the display counts them.

#include <benchmark/benchmark.h>

#include "engine/core/log.h"
#include "playtest/lookup.h"
#include "stage.h"

namespace bench {
namespace {

using namespace engine;

/// The field of view spans the width, so 16:9 sees more than a wider phone. The counts do not depend on the number of
/// pixels.
constexpr Vec2i kScreen{160, 90};
constexpr int kYawStep = 30;

/// Draws the lobby, and then turns the player round on every spawn point with the level in play. The label is the
/// `place` of the most triangles.
void Views(benchmark::State& state) {
    Stage stage(static_cast<int>(state.range()), "{}", kScreen);
    const auto display = platform::Display::OpenOffscreen();
    platform::FrameCost most = display->Draw();
    state.SetLabel("lobby");

    stage.Play();
    for (auto _ : state) {
        for (const Transform* point : playtest::ObjectNamed("SpawnPoints").GetTransform().Children()) {
            for (int yaw = 0; yaw < 360; yaw += kYawStep) {
                const Vec3 at = point->Position();
                const std::string place = Format("place {:.1f} {:.1f} {:.1f} {}", at.x, at.y, at.z, yaw);
                stage.Do(place);
                stage.Driver().Step();
                const platform::FrameCost cost = display->Draw();
                if (cost.triangles > most.triangles) state.SetLabel(place);
                most = {std::max(most.drawCalls, cost.drawCalls), std::max(most.triangles, cost.triangles)};
            }
        }
    }
    state.counters["drawCalls"] = most.drawCalls;
    state.counters["triangles"] = most.triangles;
}

BENCHMARK(Views)->DenseRange(1, kLevelCount)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench
