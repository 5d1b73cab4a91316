/*
 * Checks that the house plans can be played in: their markers can be reached, clearings are free,
 * walls have no gaps and views are cheap enough to draw. Each parameter names a plan scene, which
 * the fixture loads, and the checks go through groups of marker objects that every plan has to
 * contain. The last test lets a character controller climb the stairs of one plan.
 */
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_link.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scenes.h"
#include "support/world_test.h"

namespace engine {
namespace {

class PlanTest : public test::WorldTest, public testing::WithParamInterface<const char*> {
protected:
    PlanTest() { Scenes::Current().LoadNow(std::string("plan-") + GetParam()); }

    std::span<Transform* const> Markers(std::string_view group) { return Named(group).GetTransform().Children(); }
};

TEST_P(PlanTest, EveryMarkerCanBeWalkedToFromTheStart) {
    const Vec3 start = Named("PlayerStart").GetTransform().Position();
    for (const char* group : {"SpawnPoints", "Zones", "Clearings"}) {
        ASSERT_GE(Markers(group).size(), 4u);
        for (const Transform* marker : Markers(group)) {
            // CalculatePath writes into this buffer and returns the part it used, so the buffer
            // must live as long as the path.
            Vec3 buffer[64];
            const auto path = NavMesh::CalculatePath(start, marker->Position(), buffer, kWalkableArea);
            ASSERT_FALSE(path.empty());
            // A path can be found and still stop short, so its last point has to lie at the
            // marker.
            EXPECT_LT(Distance(path.back(), marker->Position()), 0.3f) << group << ' ' << marker->SiblingIndex();
        }
    }
    for (const NavMeshLink* link : FindAll<NavMeshLink>()) {
        Vec3 buffer[64];
        // At most four points leave no room for a long way round between the two ends of a link.
        EXPECT_LE(NavMesh::CalculatePath(link->StartPoint(), link->EndPoint(), buffer).size(), 4u);
    }
}

TEST_P(PlanTest, ClearingsAreClear) {
    for (const Transform* clearing : Markers("Clearings")) {
        RaycastHit buffer[8];
        // Starting 0.2 above the marker keeps the floor itself from counting as an obstacle.
        const Ray upwards{clearing->Position() + kUp * 0.2f, kUp};
        for (const RaycastHit& hit : Physics::BoxCastAll(upwards, {3.25f, 0.1f, 3.25f}, {}, buffer, 3.5f)) {
            // Does not end the test, so one run lists the obstacles of all clearings.
            ADD_FAILURE() << hit.collider->Path() << " is in " << clearing->Path();
        }
    }
}

TEST_P(PlanTest, ThereIsNoWayOut) {
    for (const Transform* zone : Markers("Zones")) {
        for (float yaw = 0; yaw < 360; yaw += 1) {
            const Ray ray{zone->Position() + kUp * 1.7f, Euler(0, yaw, 0) * kForward};
            // One ray per degree at a height of 1.7, and each has to meet something within 50. The
            // message gives the zone and direction of the first gap.
            ASSERT_TRUE(Physics::Raycast(ray, 50)) << zone->Path() << " towards " << yaw;
        }
    }
}

TEST_P(PlanTest, NoViewTakesMoreThanHalfTheBudget) {
    Camera& camera = *Camera::Main();
    DrawList list;
    int mostCalls = 0, mostTriangles = 0;
    for (const Transform* point : Markers("SpawnPoints")) {
        for (float yaw = 0; yaw < 360; yaw += 20) {
            camera.GetTransform().SetPose(point->Position() + kUp * 1.6f, Euler(0, yaw, 0));
            list.Collect(camera, {1280, 720});
            int calls = 0, triangles = 0;
            for (const MeshBatches* batches : {&list.solid, &list.seeThrough, &list.casters}) {
                // Each batch is one call however many instances it has, while its triangles count
                // once per instance. A mesh that also casts a shadow is counted in both lists.
                for (const MeshBatch& batch : batches->All()) {
                    ++calls;
                    triangles += batch.mesh->TriangleCount() * static_cast<int>(batch.instances.size());
                }
            }
            // The two maxima are kept apart, because the view with the most calls need not be the
            // one with the most triangles.
            mostCalls = std::max(mostCalls, calls);
            mostTriangles = std::max(mostTriangles, triangles);
        }
    }
    EXPECT_LE(mostCalls, 75);
    EXPECT_LE(mostTriangles, 75'000);
}

INSTANTIATE_TEST_SUITE_P(House, PlanTest, testing::Values("bungalow", "cottage", "townhouse"));

using TownhouseTest = test::WorldTest;

TEST_F(TownhouseTest, APersonCanClimbTheStairs) {
    Scenes::Current().LoadNow("plan-townhouse");
    auto& person = Build(R"({"position": [-5, 0.05, 10.4], "layer": "Shooter", "CharacterController": {}})")
                       .Require<CharacterController>();
    // The steps add up to 240 * 0.06 = 14.4 metres, enough to get from x = -5 past 5 unless a
    // stair blocks the way. The small downward part keeps the person on the steps.
    for (int frame = 0; frame < 240; ++frame) person.Move({0.06f, -0.02f, 0});
    EXPECT_GT(person.GetTransform().Position().x, 5);
    EXPECT_NEAR(person.GetTransform().Position().y, 3.6f, 0.1f);
}

}  // namespace
}  // namespace engine
