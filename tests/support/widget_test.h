#pragma once

#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "support/world_test.h"

namespace test {

/// A world with fingers and keys. Its screen is 1920 by 1080, so a pixel is a canvas unit.
class WidgetTest : public WorldTest {
protected:
    WidgetTest();

    /// Loads a scene with one canvas that holds the described list of widgets.
    engine::Object& BuildCanvas(std::string_view childrenJson);

    /// The screen point at the centre of the widget of that name.
    engine::Vec2 PointOf(std::string_view name);

    // Each of these runs one frame.
    void Down(int finger, engine::Vec2 point);
    void Move(int finger, engine::Vec2 point);
    void Up(int finger, engine::Vec2 point);
    void Key(std::string_view name, bool down);

    // These run two. A tap lands on whatever is in front there.
    void Tap(engine::Vec2 point);
    void Tap(std::string_view name) { Tap(PointOf(name)); }
    void HitKey(std::string_view name);

    /// The names of the widgets that a finger could press.
    std::vector<std::string> Pressable() const;
};

}  // namespace test
