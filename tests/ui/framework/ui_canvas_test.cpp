/*
 * Drives screens, popups, a dialog and a multi-image button through opening, closing and tapping,
 * and checks what is shown at chosen moments. Most tests build their widgets from JSON, then step
 * time to just before or just after a transition should end. IsOpened stays true while a canvas is
 * closing, which is how the tests tell a running close from a finished one.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/widget_queries.h"
#include "support/widget_test.h"
#include "ui/framework/multi_image_button.h"
#include "ui/framework/popup_dialog_canvas.h"
#include "ui/framework/ui_popup.h"

namespace Tidewrack {
namespace {

using namespace engine;

class UICanvasTest : public test::WidgetTest {
protected:
    // The box is authored at a scale of 0.8 instead of 1, so a test can tell whether the opening
    // ends at the authored scale.
    UIPopup& BuildPopup() {
        return Build(R"({"name": "Popup", "template": "ui/popup", "overrides": {"Box": {"scale": 0.8}},
                         "Tidewrack.UIPopup": {"background": "@background", "container": "@Box"}})")
            .Require<UIPopup>();
    }

    float ScaleOf(std::string_view name) { return Named(name).GetTransform().LocalScale().x; }
};

TEST_F(UICanvasTest, AClosedScreenHearsItsChannelsAndOpensInFrontOfItsSiblings) {
    Define("open", R"({"type": "VoidEvent"})");
    Define("close", R"({"type": "IntEvent", "replay": 1})");
    // Raised before the canvas exists, on a channel that replays one value, so a listener that
    // took the replay would close the lobby at the start.
    Load<IntEvent>("close").Raise(1);
    BuildCanvas(R"([{"name": "Shop", "rect": "fill", "CanvasGroup": {}, "Quorvel.Skitterden.FadeTransition": {},
                     "Tidewrack.UIScreen": {"initialClose": true, "transition": ".", "openEvent": "open", "closeEvent": "close"}},
                    {"name": "Lobby", "rect": "fill", "Tidewrack.Lobby.UILobby": {"closeEvent": "close"}}])");
    const UICanvas& shop = Named<UICanvas>("Shop");
    EXPECT_FALSE(shop.GetObject().IsActiveSelf());
    EXPECT_EQ(Named<CanvasGroup>("Shop").Alpha(), 0);
    EXPECT_EQ(Named<UICanvas>("Lobby").IsOpened(), true) << "an earlier raise is not replayed";

    // The game's time stands still from here on, so the fades below must run on real time.
    Time::SetScale(0);
    Load<VoidEvent>("open").Raise();
    // The shop is listed first, at index 0; opening moves it behind the lobby in the list, which
    // puts it in front.
    EXPECT_EQ(shop.GetTransform().SiblingIndex(), 1);
    RunFor(0.35f);
    EXPECT_EQ(Named<CanvasGroup>("Shop").Alpha(), 1);

    Load<IntEvent>("close").Raise(2);
    // The lobby has no transition and closes at once, whereas the shop needs its fade: still open
    // after 0.2 s, closed after 0.35 s.
    EXPECT_EQ(Named<UICanvas>("Lobby").IsOpened(), false);
    RunFor(0.2f);
    EXPECT_EQ(shop.IsOpened(), true);
    RunFor(0.15f);
    EXPECT_EQ(shop.IsOpened(), false);
    EXPECT_FALSE(shop.GetObject().IsActiveSelf());
}

TEST_F(UICanvasTest, APopupGrowsToItsAuthoredLookAndOnlyItsBackdropClosesIt) {
    Time::SetScale(0);
    const UIPopup& popup = BuildPopup();
    // No frame has been asked for yet, and the box is already small, so the full size does not
    // flash up first.
    EXPECT_LT(ScaleOf("Box"), 0.3f);
    RunFor(0.35f);
    EXPECT_FLOAT_EQ(ScaleOf("Box"), 0.8f);
    EXPECT_GT(Named<Graphic>("background").Alpha(), 0.5f);

    Tap("Box");
    RunFor(0.35f);
    ASSERT_EQ(popup.IsOpened(), true);

    Tap(Vec2(10, 10));
    RunFor(0.2f);
    Tap(Vec2(10, 10));  // Would start the closing anew if it counted.
    RunFor(0.1f);
    // By now 22 frames have run from the first tap on, but only 8 from the second, too few for a
    // closing that started over.
    EXPECT_EQ(popup.IsOpened(), false);
}

TEST_F(UICanvasTest, OpeningAClosingPopupKeepsItOpen) {
    UIPopup& popup = BuildPopup();
    RunFor(0.35f);
    popup.Close();
    RunFor(0.2f);
    popup.Open();
    // Longer than the rest of the interrupted closing, so that a leftover of it would show as a
    // closed popup.
    RunFor(1);
    EXPECT_EQ(popup.IsOpened(), true);
    EXPECT_FLOAT_EQ(ScaleOf("Box"), 0.8f);
}

TEST_F(UICanvasTest, ATweenTransitionPlaysEachTimeAndAClosingOutlastsAnUnfinishedOpening) {
    // The closing either plays the opening backwards or has an animation of its own.
    for (const char* closing : {R"("isCloseRevertedOpen": true)", R"("closeAnimation": "@Shrink")"}) {
        SCOPED_TRACE(closing);
        Build(std::string(R"({"name": "Sheet", "template": "ui/canvas",
            "Tidewrack.UIScreen": {"transition": "."},
            "Quorvel.Skitterden.TweenTransition": {"openAnimation": "@Grow", )") +
              closing + R"(},
            "children": [{"name": "Grow", "rect": {}, "scale": 0.5, "TweenAnimation": {"duration": 0.5}},
                         {"name": "Shrink", "rect": {}, "TweenAnimation": {"from": 1, "to": 0, "duration": 0.1}}]})");
        UICanvas& sheet = Named<UICanvas>("Sheet");
        // Authored at 0.5 and not stepped yet: a sheet that starts open already stands at the end
        // of its opening animation.
        EXPECT_EQ(ScaleOf("Grow"), 1);

        // One second lets the 0.5 s opening finish, while 0.1 s leaves it unfinished for the Close
        // after the loop. The 0.4 s still to play would outlast the 0.1 s of Shrink if they went
        // on.
        for (const float shownFor : {1.0f, 0.1f}) {
            sheet.Close();
            EXPECT_EQ(sheet.IsOpened(), true);
            RunFor(1);
            EXPECT_EQ(sheet.IsOpened(), false);
            sheet.Open();
            EXPECT_EQ(ScaleOf("Grow"), 0);
            RunFor(shownFor);
        }
        sheet.Close();
        RunFor(1);
        EXPECT_FALSE(sheet.GetObject().IsActiveSelf());
        // Named takes the first match, so this sheet must be gone before the next round looks up
        // its own.
        DestroyNow(sheet.GetObject());
    }
}

TEST_F(UICanvasTest, AMultiImageButtonTintsAllItsGraphicsAndRefusesOtherModes) {
    BuildCanvas(
        R"([{"name": "Spin", "template": "ui/button/video", "Button": null, "Tidewrack.MultiImageButton": {}}])");
    MultiImageButton& button = Named<MultiImageButton>("Spin");
    button.SetInteractable(false);
    // Leaves the tint time to reach the disabled colour.
    RunFor(0.15f);
    ASSERT_EQ(button.Graphics().size(), 3);
    for (const Ref<Graphic>& graphic : button.Graphics()) EXPECT_EQ(graphic->Tint(), button.Colors().disabled);

    // The refused mode counts as a fault, and the fixture fails a test whose faults were not
    // announced.
    expectedFaults = 1;
    BuildCanvas(R"([{"name": "Odd", "rect": {}, "Image": {}, "Tidewrack.MultiImageButton": {"transition": "None"}}])");
    EXPECT_TRUE(Logged("not supported"));
}

TEST_F(UICanvasTest, TheMessageDialogLoadsItselfHiddenAndClosesByItsButton) {
    using Corvale::UI::PopupDialogCanvas;
    // Nothing is built beforehand: asking for the instance has to bring the dialog, and hidden.
    EXPECT_FALSE(PopupDialogCanvas::Instance()->GetObject().IsActiveSelf());
    PopupDialogCanvas::Instance()->Show("Saved");
    EXPECT_THAT(VisibleTexts(), testing::Contains("Saved"));
    Tap("btnClose");
    EXPECT_FALSE(PopupDialogCanvas::Instance()->IsShow());
    EXPECT_THAT(VisibleTexts(), testing::IsEmpty());
}

}  // namespace
}  // namespace Tidewrack
