/*
 * Drives buttons, toggles, scroll areas and text fields through simulated fingers, mouse and keys,
 * and checks who receives what. Show builds a canvas and hooks its buttons so that each click adds
 * the button's name to the clicks list, which most tests compare at the end. Input calls that go
 * straight to Input::Current() gather until the next frame is stepped, so several of them can fall
 * into one frame. Positions are given in screen pixels, while drag distances arrive in canvas
 * units.
 */
#include <gmock/gmock.h>

#include "engine/core/device.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_area.h"
#include "engine/widgets/text_field.h"
#include "engine/widgets/toggle.h"
#include "engine/widgets/widget_queries.h"
#include "support/widget_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Records what reaches it, the ids of the pointers that entered in their order and a copy of the
// latest drag event, so that a test can look at them after the frame.
struct Pad final : Component, PointerHandler, DragHandler {
    void OnPointerEnter(const PointerEvent& event) override { entered.push_back(event.pointerId); }
    void OnDrag(const PointerEvent& event) override { last = event; }

    std::vector<int> entered;
    PointerEvent last;
};

class PointerTest : public test::WidgetTest {
protected:
    void Show(std::string_view widgets) {
        // Inactive buttons are hooked too, so one that is switched on later would be recorded as
        // well.
        for (Button* button : BuildCanvas(widgets).GetAllInChildren<Button>(Inactive::Include)) {
            button->Clicked.Add(button, [this, button] { clicks.push_back(button->GetObject().Name()); });
        }
    }

    std::vector<std::string> clicks;
};

TEST_F(PointerTest, TwoFingersDriveTwoPadsWhileAThirdPressesAButton) {
    Device::Current().SetScreenSize({960, 540});
    Show(R"([{"name": "Left", "rect": {"anchorMin": [0, 0], "anchorMax": [0.5, 1]}},
             {"name": "Right", "rect": {"anchorMin": [0.5, 0], "anchorMax": [1, 1]}},
             {"name": "Jump", "template": "ui/button/icon"}])");
    const Pad& left = Named("Left").Add<Pad>();
    const Pad& right = Named("Right").Add<Pad>();
    Down(1, {100, 100});
    Down(2, {800, 100});
    Tap("Jump");
    // Both moves wait for the frame that the move of finger 2 brings, so the left pad gets them as
    // one drag.
    Input::Current().TouchMove(1, {110, 100});
    Input::Current().TouchMove(1, {120, 100});
    Move(2, {800, 130});

    EXPECT_THAT(clicks, ElementsAre("Jump"));
    // On a screen 540 pixels high a pixel is two canvas units: 10 + 10 pixels make 40, and the 30
    // pixels of finger 2 make 60.
    EXPECT_EQ(left.last.delta, Vec2(40, 0)) << "a frame's moves add up, in canvas units";
    EXPECT_EQ(right.last.delta, Vec2(0, 60));

    // The right pad begins at x = 480, so finger 1 is now over it. That pad sees it enter, as the
    // last check shows, but the drag stays with the left one.
    Move(1, {700, 100});
    EXPECT_EQ(right.last.delta, Vec2()) << "a resting finger drags by zero";
    EXPECT_EQ(left.last.position, Vec2(700, 100)) << "a drag stays with the pad that it began on";
    EXPECT_THAT(right.entered, ElementsAre(2, 1));
}

TEST_F(PointerTest, OnlyAFingerLiftedOnTheButtonThatItPressedClicks) {
    Show(R"([{"name": "Buy", "template": "ui/button/green"}])");
    const Vec2 on = PointOf("Buy");
    // Four presses that must not click: lifted elsewhere, begun elsewhere, cancelled by
    // ReleaseAll, and interrupted when the button is switched off under the finger.
    Down(0, on);
    EXPECT_EQ(Named<Button>("Buy").State(), SelectionState::Pressed);
    Up(0, {5, 5});

    Down(0, {5, 5});
    Up(0, on);

    Down(0, on);
    Input::Current().ReleaseAll();
    Up(0, on);

    Down(0, on);
    Named("Buy").SetActive(false);
    // The button has to spend a frame switched off, so that the press is dropped before it comes
    // back under the same finger.
    Step();
    Named("Buy").SetActive(true);
    Up(0, on);
    EXPECT_THAT(clicks, IsEmpty());

    Input::Current().MouseMove(on, {});
    Input::Current().SetMouseButton(MouseButton::Left, true);
    // Pressed and let go with no frame between: the click must not be lost because both changes
    // arrive together.
    Input::Current().SetMouseButton(MouseButton::Left, false);
    Step();
    EXPECT_THAT(clicks, ElementsAre("Buy"));
}

TEST_F(PointerTest, AButtonMayDestroyItsOwnCanvas) {
    Show(R"([{"name": "Quit", "template": "ui/button/blue"}])");
    // DestroyNow takes the canvas away at once, with the button whose click is still being
    // delivered, so nothing after the handlers may touch that button.
    Named<Button>("Quit").Clicked.Add(&Named("Quit"), [this] { DestroyNow(Named("Canvas")); });
    Tap("Quit");
    EXPECT_THAT(Pressable(), IsEmpty());
}

TEST_F(PointerTest, FingersKeysAndTheQueryAgreeOnWhatCanBePressed) {
    // Each text is spliced into the box's definition, and the flag tells whether the button can
    // still be pressed. A plain picture on top lets presses through and one that blocks does not.
    // In the mask case the button moves 450 from the middle of a box that reaches 200, so it is
    // cut away.
    const std::pair<const char*, bool> cases[] = {
        {R"()", true},
        {R"(, "children": [{"name": "Art", "rect": "fill", "Image": {}}])", true},
        {R"(, "children": [{"name": "Cover", "rect": "fill", "Image": {"blocks": true}}])", false},
        {R"(, "CanvasGroup": {"touchable": false})", false},
        {R"(, "Mask": {}, "overrides": {"Use": {"rect": {"position": [450, 0]}}})", false},
        {R"(, "overrides": {"Use": {"Button": {"interactable": false}}})", false},
        {R"(, "scale": 0)", false},
    };
    Define("box", R"({"rect": {"size": [400, 400]},
                      "children": [{"name": "Use", "template": "ui/button/icon", "Hotkey": {"key": "E"}}]})");
    for (const auto& [change, reachable] : cases) {
        SCOPED_TRACE(change);
        clicks.clear();
        Show(std::string(R"([{"name": "Box", "template": "box")") + change + "}]");
        Tap("Use");
        HitKey("E");
        // One click from the tap and one from the hotkey, or none from either.
        EXPECT_EQ(clicks.size(), reachable ? 2 : 0);
        // The flag compares as 1 or 0, the number of buttons that the query should list.
        EXPECT_EQ(Pressable().size(), reachable);
        // The next round uses the same names, so this canvas has to be gone before they are looked
        // up again.
        DestroyNow(Named("Canvas"));
    }
}

TEST_F(PointerTest, NumberKeysCountTheActiveSlots) {
    Define("slot", R"({"template": "ui/button/icon", "Hotkey": {"numbered": true}})");
    Show(R"([{"name": "Bar", "rect": {}, "LayoutGroup": {}, "children": [
        {"name": "Spare", "template": "slot", "active": false},
        {"name": "Pistol", "template": "slot"}, {"name": "Rifle", "template": "slot"}]}])");
    Step();
    // The inactive Spare gets no number: Pistol is 1 and Rifle is 2.
    HitKey("2");
    EXPECT_THAT(clicks, ElementsAre("Rifle"));
}

TEST_F(PointerTest, ASuspendedWorldLeavesOnlyTheCanvasThatCoversIt) {
    Show(R"([{"name": "Play", "template": "ui/button/green"}])");
    // Built without Show, so Mute is judged by its toggle alone, and the clicks can come from Play
    // only.
    Build(R"({"name": "Ad", "template": "ui/canvas", "Canvas": {"whileSuspended": true},
              "children": [{"name": "Mute", "template": "ui/toggle", "rect": {"position": [0, 300]}}]})");
    world->SetSuspended(true);
    Tap("Play");
    Tap("Mute");
    EXPECT_THAT(clicks, IsEmpty());
    EXPECT_THAT(VisibleTexts(), IsEmpty());
    EXPECT_FALSE(Named<Toggle>("Mute").IsOn());
}

TEST_F(PointerTest, AScrollAreaTakesADragFromItsButtonsFlingsAndSpringsBack) {
    Show(R"([{"name": "List", "rect": {"size": [800, 300]}, "ScrollArea": {"content": "@Row"}, "children": [
        {"name": "Row", "rect": {"anchor": [0, 0.5], "pivot": [0, 0.5], "size": [1400, 300]},
         "children": [{"name": "Card", "rect": "fill", "Button": {}}]}]}])");
    const RectTransform& row = RectOf(Named("Row").GetTransform());
    Down(0, {1200, 540});
    Up(0, {1195, 540});
    EXPECT_THAT(clicks, ElementsAre("Card")) << "a small slip is still a tap";

    Down(0, {1200, 540});
    // The finger also drifts up by 5 pixels in all, yet the row must follow it sideways only.
    for (int i = 1; i <= 5; ++i) Move(0, {1200 - 50 * i, 540 + i});
    EXPECT_EQ(row.AnchoredPosition(), Vec2(-250, 0));
    Up(0, {950, 545});
    RunFor(3);
    // The row is 1400 wide in a view of 800, so it can go 600 to the left. The fling carries it on
    // and it comes to rest at that end.
    EXPECT_NEAR(row.AnchoredPosition().x, -600, 0.5);
    // Still the click of the first tap: the drag took the press away from the card.
    EXPECT_EQ(clicks.size(), 1);
}

TEST_F(PointerTest, ATextFieldTakesTheKeyboardUntilAPressElsewhere) {
    Show(R"([{"name": "Level", "template": "ui/text-field"},
             {"name": "Use", "template": "ui/button/icon", "rect": {"position": [0, 300]}, "Hotkey": {"key": "E"}}])");
    TextField& field = Named<TextField>("Level");
    std::vector<std::string> changes;
    field.ValueChanged.Add(&field, [&](const std::string& text) { changes.push_back(text); });
    Tap("Level");
    Input::Current().TypeText("7é");
    // While the field has the keyboard, the key must not work the button that has it as a hotkey.
    HitKey("E");
    // One press removes the whole "é", though it is two bytes in UTF-8.
    HitKey("Backspace");
    Tap(Vec2(5, 5));
    // The tap in the corner has ended the typing, so this brings no third change.
    Input::Current().TypeText("8");
    Step();
    EXPECT_THAT(changes, ElementsAre("7é", "7"));
    EXPECT_THAT(clicks, IsEmpty());
}

}  // namespace
}  // namespace engine
