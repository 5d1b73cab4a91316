/*
 * Checks two carousels: a scroller that a finger or a call moves from element to element, and a
 * reel that spins to a winner. Both are judged by where their elements come to rest, so the tests
 * run time on until the movement has ended. Callbacks are gathered in lists, which shows how often
 * they came as well as with which index.
 */
#include "engine/core/time.h"
#include "engine/widgets/canvas_group.h"
#include "support/widget_test.h"
#include "ui/meta/ad_break/reward_wheel.h"
#include "ui/meta/backpack/ui_horizontal_scroller.h"

namespace test {
namespace {

using namespace engine;

/// Elements 200 wide: A, B, an inactive C, and D.
class Scroller : public WidgetTest, public Tracked {
protected:
    Scroller() {
        Define("element", R"({"rect": {}, "CanvasGroup": {}, "Button": {}})");
        BuildCanvas(R"([{"name": "Area", "rect": {"size": [1000, 200]},
            "ScrollArea": {"content": "@Content", "bounded": false},
            "UIHorizontalScroller": {"center": "@Center", "snapSpeed": 10},
            "children": [{"name": "Center", "rect": {"size": [200, 200]}}, {"name": "Content", "rect": {}, "children": [
                {"name": "A", "template": "element"}, {"name": "B", "template": "element"},
                {"name": "C", "template": "element", "active": false}, {"name": "D", "template": "element"}]}]}])");
        scroller = Named<UIHorizontalScroller>("Area");
    }

    /// The focused element, once it has come to rest at the centre.
    std::string Settled() {
        RunFor(2);
        const std::string name = scroller->SelectedGameObject()->Name();
        // The selection alone could change before the movement ends, so the position is compared
        // too, to within a pixel.
        EXPECT_NEAR(PointOf(name).x, PointOf("Center").x, 1);
        return name;
    }

    Ref<UIHorizontalScroller> scroller;
};

TEST_F(Scroller, StepsWrapAroundAndSkipInactiveElements) {
    EXPECT_EQ(Settled(), "A");
    scroller->ScrollLeft();
    // Left of the first element is the last; the next step left from D passes over the inactive C
    // to B.
    EXPECT_EQ(Settled(), "D");
    scroller->ScrollLeft();
    EXPECT_EQ(Settled(), "B");
    EXPECT_NEAR(Named<CanvasGroup>("B").Alpha(), 1, 0.01);
    // One place away from the centre an element is faded to a quarter and shrunk to 0.7.
    EXPECT_NEAR(Named<CanvasGroup>("A").Alpha(), 0.25, 0.01);
    EXPECT_FLOAT_EQ(Named("A").GetTransform().LocalScale().x, 0.7f);
}

TEST_F(Scroller, ADragGlidesOnToTheNearestElementAndATapIsReported) {
    std::vector<int> focused, tapped;
    scroller->onFocusChanged.Add(this, [&](int index) { focused.push_back(index); });
    scroller->onButtonClicked.Add(this, [&](int index) { tapped.push_back(index); });
    Step();
    Vec2 point = PointOf("A");
    Down(0, point);
    // Eight moves of 20 make 160 of the 200 to the next element, so B is 40 from the centre and A
    // 160.
    for (int i = 0; i < 8; ++i) Move(0, point -= Vec2(20, 0));
    // The finger rests before it lifts, so that the position decides and not the speed of the
    // drag.
    RunFor(0.3f);
    Up(0, point);
    EXPECT_EQ(Settled(), "B");
    Tap("A");
    // Neither the element focused at the start nor the tap on A counts as a change of focus, and
    // the drag that began on A is not reported as a tap.
    EXPECT_EQ(focused, std::vector{1});
    EXPECT_EQ(tapped, std::vector{0});
}

TEST_F(Scroller, FollowsElementsThatComeAndGo) {
    for (const char* name : {"A", "B", "D"}) Named(name).SetActive(false);
    RunFor(0.1f);
    // With no active element there is nothing to select, and the scroller has to bear that for
    // several frames.
    EXPECT_EQ(scroller->SelectedGameObject(), nullptr);

    // Joins after the scroller was set up, so it must be found without a new setup.
    Instantiate(Load<Object>("element"), {.parent = &scroller->ScrollingPanel()}).SetName("E");
    scroller->ScrollRight();
    EXPECT_EQ(Settled(), "E");
    Destroy(Named("E"));
    RunFor(0.1f);
    EXPECT_EQ(scroller->SelectedGameObject(), nullptr);
}

class Reel : public WidgetTest, public Tracked {
protected:
    Corvale::Hushnook::RewardWheel& BuildReel(int items, float width, float space) {
        BuildCanvas(Format(R"([{{"name": "Reel", "rect": {{}},
                                 "Corvale.Hushnook.RewardWheel": {{"viewport": ".", "space": {}}}}}])",
                           space));
        auto& reel = Named<Corvale::Hushnook::RewardWheel>("Reel");
        for (int i = 0; i < items; ++i) {
            RectOf(Object::CreateRect("Item", &reel.Viewport()).GetTransform()).SetSizeDelta({width, 100});
        }
        reel.SpinningCompleted.Add(this, [this](int index) { winners.push_back(index); });
        return reel;
    }

    std::vector<int> winners;
};

TEST_F(Reel, StopsWithTheWinnerInTheMiddleEvenWhileTheGameIsPaused) {
    auto& reel = BuildReel(5, 200, 10);
    // Real time still passes in RunFor, and the reel has to spin on it.
    Time::SetScale(0);
    for (std::size_t spin = 1; spin <= 8; ++spin) {
        reel.StartSpinning();
        RunFor(1.5f);
        ASSERT_EQ(winners.size(), spin);
        for (int place = -2; place <= 2; ++place) {
            // Adding 5 keeps the index from going below zero: with winner 0 and place -2 it is
            // child 3, expected at -420.
            const auto& item = RectOf(reel.Viewport().Child((winners.back() + place + 5) % 5));
            // The spacing is the width of 200 plus the space of 10.
            EXPECT_FLOAT_EQ(item.AnchoredPosition().x, 210.0f * static_cast<float>(place));
        }
    }
    // If the draw is even, eight equal winners come up once in 5^7 = 78125 runs.
    EXPECT_NE(std::ranges::min(winners), std::ranges::max(winners));
}

TEST_F(Reel, DoesNothingWithoutItemsAndDoesNotHangOnItemsWithoutWidth) {
    auto& reel = BuildReel(0, 0, 0);
    reel.StartSpinning();
    RunFor(1.5f);
    // Without items there is no winner to report, so the callback must stay silent.
    EXPECT_TRUE(winners.empty());

    Object::CreateRect("Sliver", &reel.Viewport());
    // Item and space are both 0 wide here, so filling these 500 units by steps of one item would
    // not come to an end.
    reel.Viewport().SetSizeDelta({500, 100});
    reel.ForceSetUp();
    reel.StartSpinning();
    RunFor(1.5f);
    // The only item wins, and is reported once.
    EXPECT_EQ(winners, std::vector{0});
}

}  // namespace
}  // namespace test
