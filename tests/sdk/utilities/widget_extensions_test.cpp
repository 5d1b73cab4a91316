/*
 * Checks which pointers count as being over a widget, and that resizing a rectangle leaves its
 * pivot where it was.
 */
#include "sdk/utilities/widget_extensions.h"

#include "support/widget_test.h"

namespace QuorvelExtensions {
namespace {

using WidgetExtensionsTest = test::WidgetTest;

TEST_F(WidgetExtensionsTest, OnlyTheMouseAndTheFirstFingerCountAsOverAWidget) {
    BuildCanvas(R"([{"name": "Panel", "template": "ui/panel"}])");
    Down(4, {5, 5});
    Down(1, PointOf("Panel"));
    // Finger 4 came down first and is off the panel, so finger 1 does not count until 4 is lifted.
    EXPECT_FALSE(IsPointerOverUIObject());
    Up(4, {5, 5});
    EXPECT_TRUE(IsPointerOverUIObject());

    engine::Input::Current().MouseMove(PointOf("Panel"), {});
    Move(1, {5, 5});
    EXPECT_TRUE(IsPointerOverUIObject());
}

TEST_F(WidgetExtensionsTest, ResizingAStretchedRectangleKeepsItsPivotInPlace) {
    // The anchors span a range and the pivot is off centre, so a wrong offset would shift the
    // position.
    BuildCanvas(R"([{"name": "Strip", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 0.5], "pivot": [0.25, 1]}}])");
    engine::RectTransform& strip = RectOf(Named("Strip").GetTransform());
    const engine::Vec3 pivot = strip.Position();
    SetSize(strip, {400, 100});
    EXPECT_EQ(strip.Size(), engine::Vec2(400, 100));
    EXPECT_EQ(strip.Position(), pivot);
}

}  // namespace
}  // namespace QuorvelExtensions
