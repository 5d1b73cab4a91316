/*
 * Runs small scene components, trigger bookkeeping and lookup tables through a simulated world.
 * The tests define templates or scenes as JSON, or create objects by hand, let simulated time
 * pass, and then read back what the objects became. The first test also watches the shared pool,
 * whose count for a template tells whether an effect is still out or has returned.
 */
#include "engine/render/mesh_renderer.h"
#include "sdk/behaviours/reliable_on_trigger_exit.h"
#include "sdk/utilities/colors_extended.h"
#include "sdk/utilities/name_generator.h"
#include "sdk/utilities/simple_pool.h"
#include "support/world_test.h"

namespace {

using namespace engine;
using namespace Quorvel;

using SmallBehavioursTest = test::WorldTest;

TEST_F(SmallBehavioursTest, EffectsGoBackToThePoolAfterEverySpawn) {
    Define("timed", R"({"Quorvel.AutoDestructor": {"destroyMethod": "PutToPool"}})");
    Define("puff",
           R"({"ParticleSystem": {"burst": 1, "duration": 0.1, "lifetime": 1.5}, "Quorvel.AutoDestructorFX": {}})");
    // Each template comes round twice. The second spawn has to take the waiting instance back out
    // of the pool, or the counts would be 1 and 2 instead of 0 and 1.
    for (const char* path : {"timed", "puff", "timed", "puff"}) {
        const Object& original = Load<Object>(path);
        SimplePool::Spawn(original);
        RunFor(1.4f);
        EXPECT_EQ(SimplePool::GetStackCount(&original), 0) << path;
        RunFor(0.2f);
        EXPECT_EQ(SimplePool::GetStackCount(&original), 1) << path;
    }
}

TEST_F(SmallBehavioursTest, PropsSpinScrollAndFaceTheCamera) {
    BuildScene(R"([
        {"name": "Camera", "tag": "MainCamera", "rotation": [0, 40, 0], "Camera": {}},
        {"name": "Sign", "Quorvel.LookAtCamera": {}},
        {"name": "Fan", "rotation": [0, 10, 0], "Quorvel.Spinner": {}},
        {"name": "Belt", "MeshRenderer": {}, "Quorvel.AutoScrollUV": {"scrollSpeed": [0.5, 0]}}])");
    RunFor(1);
    EXPECT_NEAR(Named("Sign").GetTransform().EulerAngles().y, 40, 0.01f);
    // From 10 to 130 degrees is 120 in one second. The tolerance of 2.1 is just over what a
    // sixtieth of a second adds, 120 / 60 = 2.
    EXPECT_NEAR(Named("Fan").GetTransform().EulerAngles().y, 130, 2.1f);
    EXPECT_NEAR(Named<MeshRenderer>("Belt").GetMaterial().TextureOffset().x, 0.5f, 0.01f);
}

TEST_F(SmallBehavioursTest, AColliderThatVanishesInsideATriggerStillExitsOnce) {
    Object& zone = Object::Create("Zone");
    const struct {
        const char* what;
        std::function<void(Collider&)> happen;
        // How often the callback given below must run: not at all once the exit has been reported
        // by hand, and twice after a second enter, although that enter brings an empty callback.
        int exits;
    } cases[] = {
        {"disabled", [](Collider& c) { c.SetEnabled(false); }, 1},
        {"deactivated", [](Collider& c) { c.GetObject().SetActive(false); }, 1},
        {"removed", [](Collider& c) { Destroy(&c); }, 1},
        {"destroyed", [](Collider& c) { Destroy(c.GetObject()); }, 1},
        {"left first", [&](Collider& c) { ReliableOnTriggerExit::NotifyTriggerExit(c, zone), c.SetEnabled(false); }, 0},
        {"entered twice", [&](Collider& c) { ReliableOnTriggerExit::NotifyTriggerEnter(c, zone, {}), Destroy(&c); }, 2},
    };
    for (const auto& [what, happen, expected] : cases) {
        int exits = 0;
        Collider& collider = Object::Create(what).Add<SphereCollider>();
        ReliableOnTriggerExit::NotifyTriggerEnter(collider, zone, [&](Ref<Collider> leaving) {
            ++exits;
            // The callback reports the exit itself, as a trigger's ordinary exit handler would, so
            // notifying from inside a notification has to work.
            ReliableOnTriggerExit::NotifyTriggerExit(leaving, zone);
        });
        happen(collider);
        Step(3);
        EXPECT_EQ(exits, expected) << what;
    }
}

TEST_F(SmallBehavioursTest, ColoursAndNamesComeFromTheirTables) {
    using namespace ColorsExtended;
    EXPECT_EQ(GetColorAt(0), Color::Bytes(240, 248, 255));
    EXPECT_EQ(GetColorAt(139), Color::Bytes(154, 205, 50));
    EXPECT_EQ(GetColorAt(140), Color::Bytes(255, 196, 0));
    // An index outside the table, on either side, gives white and does not fail.
    EXPECT_EQ(GetColorAt(142), kWhite);
    EXPECT_EQ(GetColorAt(-1), kWhite);

    const Color dimRed{0.5f, 0, 0, 0.5f};
    // The strength acts as if held between 0 and 1: 2 tints no more than 1 would, and -1 leaves
    // the colour as it was. Adding half of blue gives a blue of 0.5 and an alpha of 0.5 + 0.5 = 1.
    EXPECT_EQ(Colorize(dimRed, Blue, ColoringMode::Tint, 2), (Color{0, 0, 0.5f, 0.5f}));
    EXPECT_EQ(Colorize(dimRed, Blue, ColoringMode::Add, 0.5f), (Color{0.5f, 0, 0.5f, 1}));
    EXPECT_EQ(Colorize(dimRed, Blue, ColoringMode::Replace, -1), dimRed);

    EXPECT_EQ(NameGenerator::Names().size(), 102u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(NameGenerator::GetName().find(' '), std::string_view::npos);
}

}  // namespace
