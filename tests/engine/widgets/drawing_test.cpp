/*
 * Checks what widgets turn into when they are drawn. The fixture empties one shared FlatList,
 * raises the screen or the world layer event so that the widgets append to it, and returns the
 * batches as a span. The tests read positions, colours and texture coordinates out of those
 * batches, or compare the atlas texture's revision before and after another draw. As the span
 * looks into that one list, a test has to be done with the vertices of one draw before it asks for
 * the next.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/core/device.h"
#include "engine/widgets/atlas.h"
#include "engine/widgets/damage_number.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_queries.h"
#include "support/widget_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class WidgetDrawingTest : public test::WidgetTest {
protected:
    std::span<const FlatBatch> Draw() {
        // Without this the batches of the draw before would still be in the list and be counted
        // again.
        list.Truncate();
        FlatLayers::Current().OnScreen.Raise(list);
        return list.Batches();
    }

    std::span<const FlatBatch> DrawFor(const Camera& camera) {
        list.Truncate();
        FlatLayers::Current().InWorld.Raise(camera, list);
        return list.Batches();
    }

    /// Around all that is drawn on the screen, in pixels.
    Bounds DrawnBounds() {
        Bounds bounds = Bounds::Empty();
        for (const FlatBatch& batch : Draw()) {
            for (const FlatVertex& vertex : batch.vertices) bounds.Include(vertex.position);
        }
        return bounds;
    }

    const RectTransform& RectNamed(std::string_view name) { return RectOf(Named(name).GetTransform()); }

    FlatList list;
};

TEST_F(WidgetDrawingTest, TheShorterSideIs1080UnitsWhicheverWayTheScreenTurns) {
    BuildCanvas(R"([{"name": "Corner", "rect": {"anchor": [1, 1], "pivot": [1, 1], "size": [200, 100]}, "Image": {},
                     "ShapeLayout": {"square": {"size": [100, 100]}, "tall": {"position": [0, -400]}}}])");
    Device::Current().SetScreenSize({540, 1200});
    // The shorter side, 540 pixels, stands for 1080 units, so a unit is half a pixel and 1200
    // pixels are 2400 units.
    EXPECT_EQ(RectNamed("Canvas").Size(), Vec2(1080, 2400));
    // The tall layout lowers the image by 400: its lower left corner is (1080 - 200, 2400 - 100 -
    // 400) = (880, 1900) units, which halves to these pixels.
    EXPECT_EQ(DrawnBounds().min, Vec3(440, 950, 0));
    Device::Current().SetScreenSize({540, 720});
    // Here the square layout's smaller size applies: (1080 - 100, 1440 - 100) = (980, 1340) units,
    // halved.
    EXPECT_EQ(DrawnBounds().min, Vec3(490, 670, 0));
    Device::Current().SetScreenSize({1200, 540});
    // Neither variant applies to a wide screen, so the plain 200 by 100 counts: (2400 - 200, 1080
    // - 100) = (2200, 980) units, halved.
    EXPECT_EQ(DrawnBounds().min, Vec3(1100, 490, 0));
}

TEST_F(WidgetDrawingTest, AWholePopupIsOneBatchThatLeavesTheAtlasAloneOnceDrawn) {
    Build(R"({"name": "Popup", "template": "ui/popup", "children": [{"name": "Ad", "template": "ui/button/video"}]})");
    ASSERT_EQ(Draw().size(), 1);
    const int revision = Atlas::Current().GetTexture().revision;
    // A slight change of scale, as in a pop-up animation, has to reuse what the atlas holds; a new
    // revision would mean that the texture was changed again.
    Named("Box").GetTransform().SetLocalScale(1.1f);
    Draw();
    EXPECT_EQ(Atlas::Current().GetTexture().revision, revision);
}

TEST_F(WidgetDrawingTest, EveryIconDrawsEvenWhenTheAtlasHasToMakeRoom) {
    BuildCanvas(R"([{"name": "Icon", "rect": {"size": [400, 400]}, "Image": {}}])");
    const std::filesystem::path content = Content::Current().Folder();
    for (const auto& file : std::filesystem::recursive_directory_iterator(content / "icons")) {
        if (!file.is_regular_file()) continue;
        SCOPED_TRACE(file.path());
        // Each file gets a sprite definition under its own path, while the "file" inside it is
        // relative to the content folder.
        Define(file.path(), "{\"file\": " + Data::Quote(file.path().lexically_relative(content).string()) + "}");
        Sprite& sprite = Load<Sprite>(file.path().string());
        EXPECT_GT(std::ranges::max(sprite.Rasterize({32, 32})), 0);
        Named<Image>("Icon").SetSprite(sprite);
        const auto& quad = Draw().front().vertices;
        // Two corners with the same uv would stretch a single point of the atlas over the icon, so
        // the picture would be missing although its quad is there.
        EXPECT_NE(quad[0].uv, quad[2].uv);
    }
}

TEST_F(WidgetDrawingTest, AScreenWithMorePicturesThanTheAtlasHoldsShowsThemAll) {
    for (const char* icon : {"coin", "gift", "heart", "home", "lock", "shop", "star", "trophy"}) {
        Build(Format(R"({{"name": "{0}", "template": "ui/canvas", "Image": {{"sprite": "icons/{0}.svg"}}}})", icon));
    }
    const auto& vertices = Draw().front().vertices;
    // Eight canvases give one image each, and a quad is two triangles of three vertices. All of
    // them share the first batch.
    ASSERT_EQ(vertices.size(), 8 * 6);
    for (std::size_t quad = 0; quad < vertices.size(); quad += 6) EXPECT_NE(vertices[quad].uv, vertices[quad + 2].uv);

    // A second draw of the same screen must find all its pictures in place, rather than push some
    // out to make room for others on each frame.
    const int revision = Atlas::Current().GetTexture().revision;
    Draw();
    EXPECT_EQ(Atlas::Current().GetTexture().revision, revision);
}

TEST_F(WidgetDrawingTest, AFillShowsItsShareFromTheLeft) {
    BuildCanvas(R"([{"name": "Bar", "rect": {"size": [200, 200]}, "Image": {"fill": 0.25}}])");
    // The bar spans x from 860 to 1060 around the centre at 960. A quarter of 200 is 50, so it
    // ends at 910, while the top stays at 540 + 100.
    EXPECT_EQ(DrawnBounds().max, Vec3(910, 640, 0));
    // A share that comes from zero divided by zero must draw nothing, not vertices at NaN
    // positions.
    Named<Image>("Bar").SetFill(std::nanf(""));
    EXPECT_TRUE(Draw().empty());
}

TEST_F(WidgetDrawingTest, RichTextIsColouredAndReadWithoutItsTags) {
    BuildCanvas(R"([{"name": "Note", "rect": {"size": [900, 200]}, "Text": {"text": "a<color=#ff0000>b</color> <c"}},
                    {"name": "Faded", "template": "ui/label/body", "CanvasGroup": {"alpha": 0}, "Text": {"text": "d"}}])");
    // The unclosed "<c" is no tag and stays as text. The label under a group with alpha 0 does not
    // count as visible.
    EXPECT_THAT(VisibleTexts(), ElementsAre("ab <c"));
    const auto& vertices = Draw().front().vertices;
    // The quads are a, b, < and c: the space makes none, and neither does the faded label.
    ASSERT_EQ(vertices.size(), 4 * 6);
    // With six vertices to a glyph, index 6 starts the "b" and index 12 the "<", where the closing
    // tag has brought white back.
    EXPECT_EQ(vertices[6].color, Color(1, 0, 0, 1));
    EXPECT_EQ(vertices[12].color, kWhite);
}

TEST_F(WidgetDrawingTest, TextWrapsAndShrinksToStayInItsRectangle) {
    BuildCanvas(R"([{"name": "Note", "rect": {"size": [300, 150]}, "Text": {"size": 80, "wrap": true}}])");
    for (const char* text : {"Clear the kitchen of every last spider", "Unbreakablylongword", "one\ntwo\nthree"}) {
        Named<Text>("Note").SetText(text);
        const Vec3 size = DrawnBounds().Size();
        EXPECT_LT(size.x, 305) << text;
        EXPECT_LT(size.y, 150) << text;
        // One side has to come close to its limit, or text shrunk far too small would pass as
        // well.
        EXPECT_TRUE(size.x > 250 || size.y > 110) << text;
    }
}

TEST_F(WidgetDrawingTest, ARowFollowsItsFittedTextWithinOneFrame) {
    BuildCanvas(R"([{"name": "Row", "rect": {"size": [0, 100]},
                     "LayoutGroup": {"spacing": 10, "padding": 20}, "SizeFitter": {"horizontal": true}, "children": [
        {"name": "Price", "template": "ui/label/heading", "SizeFitter": {"horizontal": true}},
        {"name": "Hidden", "template": "ui/icon", "active": false},
        {"name": "Coin", "rect": {"size": [80, 80]}}]}])");
    Named<Text>("Price").SetFormatted("{}", 1800);
    Step();
    const float text = RectNamed("Price").Size().x;
    EXPECT_NEAR(text, 130, 30);
    // Padding, text, spacing, coin, padding. The inactive icon takes neither room nor a second
    // spacing.
    EXPECT_NEAR(RectNamed("Row").Size().x, 20 + text + 10 + 80 + 20, 0.01);
    // The row is centred on 960 and the coin's centre lies 20 + 40 inside its right edge. With a
    // text of 130 the row is 260 wide, its edge is at 1090 and the coin at 1030.
    EXPECT_NEAR(PointOf("Coin").x, 960 + (text + 10) / 2, 0.01);
}

TEST_F(WidgetDrawingTest, ADamageNumberShowsAheadOfTheCameraForItsLifetime) {
    const Camera& camera = Build(R"({"name": "Eye", "Camera": {}})").Require<Camera>();
    const DamageNumber& number = Load<DamageNumber>("ui/numbers/damage");
    // The camera looks along +z, so this number is behind it and must not show up mirrored in
    // front.
    number.Spawn({0, 0, -5}, 12);
    RunFor(0.2f);
    EXPECT_TRUE(DrawFor(camera).empty());
    number.Spawn({0, 0, 5}, 12);
    RunFor(0.2f);
    EXPECT_EQ(DrawFor(camera).size(), 1);
    RunFor(1);
    EXPECT_TRUE(DrawFor(camera).empty());
}

}  // namespace
}  // namespace engine
