/*
 * Collects what one camera sees into a draw list and checks its batches, without drawing anything.
 * Look refills the same list on each call, so tests call it first and then read the list's other
 * parts. The cases cover projection, batching, draw order, merged scenery, hiding by rooms, the
 * triangle budget and things too close to the eye.
 */
#include "engine/core/device.h"
#include "engine/render/draw_list.h"
#include "support/world_test.h"

namespace engine {
namespace {

class ViewTest : public test::WorldTest {
protected:
    // The camera takes in the Default layer only, which lets a test hide a cube by moving it to
    // another layer.
    ViewTest() : camera(Build(R"({"tag": "MainCamera", "Camera": {"layers": ["Default"]}})").Require<Camera>()) {
        Define("cube", R"({"MeshRenderer": {"model": {"shapes": [{"box": 1}]}}})");
    }

    MeshRenderer& CubeAt(Vec3 position) { return Instantiate(Load<MeshRenderer>("cube"), {.position = position}); }
    const DrawList& Look() {
        list.Collect(camera, {1280, 720});
        return list;
    }

    Camera& camera;
    DrawList list;
};

TEST_F(ViewTest, FieldOfViewSpansTheLongerSide) {
    EXPECT_EQ(Camera::Main(), &camera);
    camera.GetTransform().SetPose({0, 1, 0}, Euler(0, 90, 0));
    // Turned by 90 degrees, the camera looks along x. The point is 5 ahead and 5 to the right and
    // lands on the right edge, so the longer side spans 90 degrees. On the upright screen below,
    // the same holds for the height.
    EXPECT_LT(Distance(camera.WorldToScreenPoint({5, 1, -5}), Vec3(1280, 360, 5)), 0.01f);
    Device::Current().SetScreenSize({400, 900});
    EXPECT_LT(Distance(camera.WorldToScreenPoint({5, 6, 0}), Vec3(200, 900, 5)), 0.01f);
    // A screen point sent out along its ray and projected again must come back to itself, whatever
    // the distance.
    EXPECT_LT(Distance(Vec2(camera.WorldToScreenPoint(camera.ScreenPointToRay({30, 70}).At(9))), Vec2(30, 70)), 0.05f);
}

TEST_F(ViewTest, OneModelIsOneDrawAndOnlyWhatIsInViewCounts) {
    for (int i = 0; i < 50; ++i) CubeAt({0, 0, 5}).SetPaint({i / 50.0f, 0, 0});
    CubeAt({0, 0, 5}).GetMaterial().SetColor({1, 0, 0});
    CubeAt({0, 0, -9});
    CubeAt({0, 0, 5}).SetEnabled(false);
    CubeAt({0, 0, 5}).GetObject().SetLayer(LayerIndex("Preview"));
    ASSERT_EQ(Look().solid.All().size(), 1u);
    const auto& instances = list.solid.All()[0].instances;
    // The fifty painted cubes and the one with its own material colour count. The cubes behind the
    // camera, disabled or on another layer do not.
    EXPECT_EQ(instances.size(), 51u);
    // Paint leaves the cover's alpha at zero; only the colour set through the material raises it.
    EXPECT_EQ(std::ranges::count_if(instances, [](const MeshInstance& one) { return one.cover.a > 0; }), 1);
}

TEST_F(ViewTest, SeeThroughThingsAreDrawnFurthestFirst) {
    // The depths are created in an order that is neither the expected one nor its reverse, so an
    // unsorted list cannot pass.
    for (const float z : {4, 8, 6}) CubeAt({0, 0, z}).GetMaterial().SetColor(kWhite.WithAlpha(0.5f));
    std::vector<float> order;
    for (const MeshBatch& batch : Look().seeThrough.All()) {
        // The fourth column of the matrix holds the position. Reading across all batches keeps the
        // check independent of how the instances are split up.
        for (const MeshInstance& instance : batch.instances) order.push_back(instance.matrix[3].z);
    }
    EXPECT_EQ(order, (std::vector<float>{8, 6, 4}));
    EXPECT_TRUE(list.solid.All().empty());
}

TEST_F(ViewTest, SceneryMergesDifferentModels) {
    Build(R"({"Scenery": {}, "position": [2, 0, 4], "children": [
        {"template": "cube"}, {"MeshRenderer": {"model": {"shapes": [{"box": 2}]}}}, {"template": "cube", "active": false}]})");
    ASSERT_EQ(Look().solid.All().size(), 1u);
    // Two boxes of 12 triangles each end up in one mesh, and the inactive child adds none.
    EXPECT_EQ(list.solid.All()[0].mesh->TriangleCount(), 24);
}

TEST_F(ViewTest, WallsHideWhatNoOpeningShows) {
    // Three rooms in a row along z, with doorways on x = 0, and windows to the east.
    Define("room", R"({"Room": {}, "MeshRenderer": {"enabled": false, "model": {"shapes": [
        {"room": [-6, -6, 6, 6], "walls": [-2, 2, 0.2]}, {"cut": [[-1, -2, 5.6], [1, 1, 6.05]], "mirror": "z"},
        {"cut": [[5.6, -1, 3], [6.05, 1, 5]]}]}}})");
    // Each room is 12 long, so neighbours meet at z = 6 and z = 18 with their doorways in line.
    // The rooms' own renderers are disabled, which leaves the cube as the only thing that can fill
    // the list.
    for (const float z : {0, 12, 24}) Instantiate(Load<MeshRenderer>("room"), {.position = Vec3(0, 0, z)});
    const struct {
        const char* what;
        Vec3 eye;
        float yaw;
        Vec3 cube;
        bool isSeen;
    } cases[] = {
        {"in the same room", {0, 0, 0}, 0, {4, 0, 5}, true},
        {"through a doorway", {0, 0, 0}, 0, {1, 0, 12}, true},
        {"beside the doorway", {0, 0, 0}, 0, {4, 0, 12}, false},
        {"through two doorways", {0, 0, 0}, 0, {0, 0, 28}, true},
        {"through the first of two only", {0, 0, 0}, 0, {4, 0, 28}, false},
        {"from the threshold", {0, 0, 5.99f}, 0, {4, 0, 11}, true},
        {"back from the threshold", {0, 0, 6.01f}, 180, {4, 0, 1}, true},
        {"in at a window", {12, 0, 28}, 270, {0, 0, 28}, true},
        {"beside the window", {12, 0, 28}, 270, {0, 0, 20}, false},
    };
    MeshRenderer& cube = CubeAt({});
    for (const auto& one : cases) {
        camera.GetTransform().SetPose(one.eye, Euler(0, one.yaw, 0));
        cube.GetTransform().SetPosition(one.cube);
        EXPECT_EQ(!Look().solid.All().empty(), one.isSeen) << one.what;
    }
    // This relies on the last case having left the cube hidden beside the window.
    cube.SetAllowsOcclusion(false);
    EXPECT_FALSE(Look().solid.All().empty());
}

TEST_F(ViewTest, ACrowdOverTheBudgetIsDrawnCoarseFromTheFarEnd) {
    Define("ball", R"({"MeshRenderer": {"model": {"shapes": [{"sphere": 0.3, "sides": 12}]}}})");
    const auto ballAt = [&](Vec3 at) -> MeshRenderer& {
        return Instantiate(Load<MeshRenderer>("ball"), {.position = at});
    };
    const Model& near = *ballAt({0, 0, 1.2f}).GetModel();
    // The integer division makes ten rows of six, from z = 2.5 to 11.5, all behind the single ball
    // at 1.2.
    for (int i = 0; i < 60; ++i) ballAt({i % 6 - 2.5f, 0, 2.5f + i / 6});
    const int unlimited = Look().TriangleCount();

    // The budget is half of what the same view needs in full, so some balls have to go coarse but
    // not all.
    list.Collect(camera, {1280, 720}, unlimited / 2);
    EXPECT_LE(list.TriangleCount(), unlimited / 2);
    EXPECT_GT(list.TriangleCount(), unlimited / 8) << "more than needed has been made coarse";
    const Mesh& fine = near.Meshes(Detail::Fine).solid;
    // Both start outside the range of depths in use, so any ball replaces them. A nearestCoarse
    // still at 100 means that no coarse ball was found.
    float furthestFine = 0;
    float nearestCoarse = 100;
    for (const MeshBatch& batch : list.solid.All()) {
        for (const MeshInstance& ball : batch.instances) {
            float& edge = batch.mesh == &fine ? furthestFine : nearestCoarse;
            edge = batch.mesh == &fine ? std::max(edge, ball.matrix[3].z) : std::min(edge, ball.matrix[3].z);
        }
    }
    // Equality is allowed because the balls of a row share one z, and the budget may run out in
    // the middle of a row.
    EXPECT_LE(furthestFine, nearestCoarse) << "the far end goes coarse first";
    EXPECT_LT(nearestCoarse, 100) << "nothing has been made coarse";

    // A budget of zero cannot be met: the nearest ball keeps its fine mesh all the same.
    list.Collect(camera, {1280, 720}, 0);
    const auto isFine = [&](const MeshBatch& batch) { return batch.mesh == &fine; };
    ASSERT_EQ(std::ranges::count_if(list.solid.All(), isFine), 1) << "what is within reach stays fine";
    EXPECT_EQ(std::ranges::find_if(list.solid.All(), isFine)->instances.size(), 1u);
}

TEST_F(ViewTest, WhatTheEyeIsInsideDoesNotBlindIt) {
    Build(R"({"template": "cube", "position": [0, 0, 0.3], "Outline": {},
        "ParticleSystem": {"burst": 1, "size": 1, "speed": 0}})");
    Step(2);
    // The cube reaches from z = -0.2 to 0.8 and so encloses the eye. Its outline is left out,
    // while the particle's sprite stays in the list with an alpha of zero.
    EXPECT_TRUE(Look().outlines.All().empty());
    EXPECT_EQ(list.blendedSprites.at(0).color.a, 0);

    camera.GetTransform().SetPosition({0, 0, -4});
    EXPECT_EQ(Look().outlines.All().size(), 1u);
    EXPECT_GT(list.blendedSprites.at(0).color.a, 0);
}

TEST_F(ViewTest, LeavingTheViewIsNoticedOnceWithoutDrawing) {
    MeshRenderer& cube = CubeAt({0, 0, 5});
    int notices = 0;
    cube.BecameInvisible().Add(&cube, [&] { ++notices; });
    Step(2);
    EXPECT_EQ(notices, 0);
    camera.GetTransform().Rotate({0, 180, 0});
    // Nothing here calls Look, so the notice has to come from the steps themselves. The further
    // steps show that it is not repeated.
    Step(3);
    EXPECT_EQ(notices, 1);
}

}  // namespace
}  // namespace engine
