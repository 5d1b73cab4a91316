/*
 * Turns gestures into input calls on the world that WorldTest steps, and finds where widgets lie
 * on the screen. Touch and key changes are each followed by a frame, so a press and its release
 * fall into different frames. Taps by name go through PointOf, which reads the widget's place at
 * that moment.
 */
#include "support/widget_test.h"

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/widgets/widget_queries.h"

namespace test {

using namespace engine;

WidgetTest::WidgetTest() {
    Device::Current().SetScreenSize({1920, 1080});
}

Object& WidgetTest::BuildCanvas(std::string_view childrenJson) {
    return Build(Format(R"({{"name": "Canvas", "template": "ui/canvas", "children": {}}})", childrenJson));
}

Vec2 WidgetTest::PointOf(std::string_view name) {
    const RectTransform& rect = RectOf(Named(name).GetTransform());
    // The centre is in the widget's own space: TransformPoint takes it out of there, and
    // PixelsPerUnit turns units into pixels.
    return rect.TransformPoint({rect.LocalRect().Center(), 0}) * PixelsPerUnit();
}

void WidgetTest::Down(int finger, Vec2 point) {
    Input::Current().TouchDown(finger, point);
    Step();
}

void WidgetTest::Move(int finger, Vec2 point) {
    Input::Current().TouchMove(finger, point);
    Step();
}

void WidgetTest::Up(int finger, Vec2 point) {
    Input::Current().TouchUp(finger, point);
    Step();
}

void WidgetTest::Key(std::string_view name, bool down) {
    Input::Current().SetKey(name, down);
    Step();
}

void WidgetTest::Tap(Vec2 point) {
    // Uses finger 0, so a test that holds a touch during a tap needs another finger for it.
    Down(0, point);
    Up(0, point);
}

void WidgetTest::HitKey(std::string_view name) {
    Key(name, true);
    Key(name, false);
}

std::vector<std::string> WidgetTest::Pressable() const {
    std::vector<std::string> names;
    for (const PressableWidget& one : PressableWidgets()) names.push_back(one.widget->GetObject().Name());
    return names;
}

}  // namespace test
