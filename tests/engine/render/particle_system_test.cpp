/*
 * Runs particle effects and a trail through simulated time and checks what is alive at chosen
 * moments. A ParticleSystem and those on its children act as layers of one effect: they start with
 * the parent, and the effect counts as playing until the last layer has run out.
 */
#include "engine/render/particle_system.h"

#include "engine/render/line_renderer.h"
#include "support/world_test.h"

namespace engine {
namespace {

using ParticleTest = test::WorldTest;

TEST_F(ParticleTest, AnEffectStopsWhenItsLastLayerHasAndCanBeUsedAgain) {
    Object& object = Build(R"({"ParticleSystem": {"duration": 0.1, "burst": 5, "lifetime": 0.2, "speed": 0},
        "children": [{"ParticleSystem": {"duration": 0.1, "burst": 1, "lifetime": 1}}]})");
    auto& effect = object.Require<ParticleSystem>();
    int stops = 0;
    effect.Stopped.Add(&object, [&] {
        ++stops;
        object.SetActive(false);
    });
    RunFor(0.8f);
    // The root's own particles are gone by about 0.3 s, but the child's single particle lives for
    // 1 s and holds the effect open.
    EXPECT_EQ(stops, 0);
    RunFor(0.4f);
    EXPECT_EQ(stops, 1);

    // As a pool does it: first awake, then put in place.
    object.SetActive(true);
    // The burst must wait for the next step. Particles emitted within SetActive would still be at
    // the old place, and with a speed of 0 they would stay there.
    object.GetTransform().SetPosition({7, 0, 0});
    Step();
    ASSERT_EQ(effect.Particles().size(), 5u);
    EXPECT_EQ(effect.Particles()[0].position, Vec3(7, 0, 0));
}

TEST_F(ParticleTest, LayersWaitForTheirParentAndFinishAfterAStop) {
    auto& effect = Build(R"({"ParticleSystem": {"playOnCreate": false},
        "children": [{"name": "Smoke", "ParticleSystem": {"loop": true, "rate": 10, "lifetime": 5}}]})")
                       .Require<ParticleSystem>();
    Step(5);
    EXPECT_FALSE(effect.IsPlaying());
    effect.Play();
    // At 10 a second this gives 20 particles, and the extra 0.05 s keeps rounding from deciding
    // the count. None of them reaches its 5 s before the check.
    RunFor(2.05f);
    effect.Stop();
    RunFor(1);
    EXPECT_EQ(Named<ParticleSystem>("Smoke").Particles().size(), 20u);
    RunFor(5);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleTest, ATrailCoversOnlyTheRecentPast) {
    auto& trail = Build(R"({"TrailRenderer": {"time": 0.25}})").Require<TrailRenderer>();
    for (int frame = 1; frame <= 60; ++frame) {
        trail.GetTransform().SetPosition({frame, 0, 0});
        Step();
    }
    EXPECT_EQ(trail.Positions().front().x, 60);
    // The trail moves one unit a frame, so 0.25 s at 60 frames a second reaches 15 units back from
    // 60.
    EXPECT_NEAR(trail.Positions().back().x, 45, 1);
}

}  // namespace
}  // namespace engine
