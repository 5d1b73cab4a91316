#include "engine/core/device.h"
#include "engine/render/draw_list.h"
#include "support/world_test.h"

namespace engine {
namespace {

class ViewTest : public test::WorldTest {
protected:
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
    EXPECT_LT(Distance(camera.WorldToScreenPoint({5, 1, -5}), Vec3(1280, 360, 5)), 0.01f);
    Device::Current().SetScreenSize({400, 900});
    EXPECT_LT(Distance(camera.WorldToScreenPoint({5, 6, 0}), Vec3(200, 900, 5)), 0.01f);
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
    EXPECT_EQ(instances.size(), 51u);
    EXPECT_EQ(std::ranges::count_if(instances, [](const MeshInstance& one) { return one.cover.a > 0; }), 1);
}

TEST_F(ViewTest, SeeThroughThingsAreDrawnFurthestFirst) {
    for (const float z : {4, 8, 6}) CubeAt({0, 0, z}).GetMaterial().SetColor(kWhite.WithAlpha(0.5f));
    std::vector<float> order;
    for (const MeshBatch& batch : Look().seeThrough.All()) {
        for (const MeshInstance& instance : batch.instances) order.push_back(instance.matrix[3].z);
    }
    EXPECT_EQ(order, (std::vector<float>{8, 6, 4}));
    EXPECT_TRUE(list.solid.All().empty());
}

TEST_F(ViewTest, SceneryMergesDifferentModels) {
    Build(R"({"Scenery": {}, "position": [2, 0, 4], "children": [
        {"template": "cube"}, {"MeshRenderer": {"model": {"shapes": [{"box": 2}]}}}, {"template": "cube", "active": false}]})");
    ASSERT_EQ(Look().solid.All().size(), 1u);
    EXPECT_EQ(list.solid.All()[0].mesh->TriangleCount(), 24);
}

TEST_F(ViewTest, LeavingTheViewIsNoticedOnceWithoutDrawing) {
    MeshRenderer& cube = CubeAt({0, 0, 5});
    int notices = 0;
    cube.BecameInvisible().Add(&cube, [&] { ++notices; });
    Step(2);
    EXPECT_EQ(notices, 0);
    camera.GetTransform().Rotate({0, 180, 0});
    Step(3);
    EXPECT_EQ(notices, 1);
}

}  // namespace
}  // namespace engine
