/*
 * Renders small scenes offscreen and judges them by single pixels, then checks how saving a
 * picture fails. Each test builds its scene before asking for a pixel, and every such request
 * draws a new frame. The scenes are laid out so that one sampled point answers one question, such
 * as which camera came last or whether a shadow fell there.
 */
#include "platform/display.h"

#include "engine/core/device.h"
#include "engine/render/camera.h"
#include "engine/render/flat.h"
#include "engine/render/particle_sheet.h"
#include "support/world_test.h"

namespace platform {
namespace {

using namespace engine;

constexpr int kSide = 100;

class DisplayTest : public test::WorldTest {
protected:
    DisplayTest() { Device::Current().SetScreenSize(Vec2(kSide)); }

    /// Draws, and gives the pixel at a screen point.
    Color At(int x, int y) {
        display->Draw();
        const std::vector<std::uint8_t> pixels = display->ReadPixels();
        // Screen points count upward from the bottom while the pixel rows run from the top, four
        // bytes each. For (10, 90) that is row 9, byte (900 + 10) × 4 = 3640.
        const std::uint8_t* pixel = &pixels[((kSide - 1 - y) * kSide + x) * 4];
        return Color::Bytes(pixel[0], pixel[1], pixel[2]);
    }

    std::unique_ptr<Display> display = Display::OpenOffscreen();
};

TEST_F(DisplayTest, TheHeldWeaponShowsThroughAWallAndWidgetsOverBoth) {
    // The weapon stands at depth 4 behind a wall at depth 1. It shows because its camera draws
    // later and clears depth but not color. Its scale of -1 also mirrors the box, which must not
    // make it vanish.
    BuildScene(R"([
        {"Camera": {"depth": 1, "clear": "Depth", "layers": ["FirstPerson"]}},
        {"Camera": {"layers": ["Default"]}},
        {"name": "Preview", "Camera": {"inset": true, "layers": [], "clear": "Color", "background": "#ffff00"}},
        {"position": [0, 0, 1], "MeshRenderer": {"model": {"shapes": [{"box": [9, 9, 0.1], "color": "#0000ff", "glow": 1}]}}},
        {"position": [2, -2, 4], "scale": [-1, 1, 1], "layer": "FirstPerson",
         "MeshRenderer": {"paint": "#ff0000", "model": {"shapes": [{"box": 1, "glow": 1}]}}}])");
    Camera& preview = Named<Camera>("Preview");
    FlatLayers::Current().OnScreen.Add(&preview, [&](FlatList& list) {
        FlatBatch& batch = list.Add();
        batch.inset = CameraInset{preview, {{0, 80}, {20, 100}}};
        // The disc is centred on x = 50, the clip's right edge, so its left half is drawn and its
        // right half is cut away.
        batch.clip = Rect{{0, 50}, {50, 100}};
        AppendSprite(batch.vertices, ParticleSprite::Disc, {50, 60, 0}, kRight * 20.0f, kUp * 5.0f, {0, 1, 0});
    });
    EXPECT_EQ(At(75, 25), (Color{1, 0, 0}));
    EXPECT_EQ(At(10, 90), (Color{1, 1, 0}));
    EXPECT_EQ(At(40, 60), (Color{0, 1, 0}));
    // Lies in the part that was cut, so the wall shows.
    EXPECT_EQ(At(60, 60), (Color{0, 0, 1}));
}

TEST_F(DisplayTest, MovingAndBakedThingsBothThrowShadows) {
    Define("roof", R"({"MeshRenderer": {"model": {"shapes": [{"box": [1, 0.2, 1]}]}}})");
    // The roofs hang at height 3, above a camera at height 2 that looks down, so they are never in
    // view and just their shadows can darken the floor.
    BuildScene(R"([
        {"position": [0, 2, 0], "rotation": [90, 0, 0], "Camera": {}, "Lighting": {"daylight": {"sunAngles": [90, 0, 0]}}},
        {"template": "roof", "position": [-1, 3, 0]},
        {"Scenery": {"baked": true}, "children": [
            {"template": "roof", "position": [1, 3, 0]},
            {"MeshRenderer": {"paint": "#c0c0c0", "model": {"shapes": [{"box": [9, 0.1, 9], "gloss": 0}]}}}]}])");
    // The middle lies between the two roofs and serves as the measure of unshaded floor.
    const float lit = At(50, 50).r;
    // The left shadow comes from the roof that is not baked, the right one from the roof under the
    // baked scenery.
    EXPECT_LT(At(25, 50).r, lit - 0.1f);
    EXPECT_LT(At(75, 50).r, lit - 0.1f);
}

TEST_F(DisplayTest, APictureThatCannotBeWrittenIsAnError) {
    const test::TemporaryFolder folder;
    display->Draw();
    EXPECT_NO_THROW(display->SavePng(folder / "shot.png"));
    // The temporary folder exists but its subfolder does not, and the failure must surface as an
    // exception.
    EXPECT_THROW(display->SavePng(folder / "missing/shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace platform
