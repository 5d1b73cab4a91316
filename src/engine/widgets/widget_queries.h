#pragma once

#include <string>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/widgets/selectable.h"

namespace engine {

struct PressableWidget {
    Ref<Selectable> widget;
    Rect area;   ///< What shows of it, in pixels from the bottom left.
    Vec2 point;  ///< Where a finger reaches it: the centre, unless that is covered.
};

/// The buttons, toggles and text fields that a finger could press now, back to front.
std::vector<PressableWidget> PressableWidgets();
/// The texts that are drawn on the screen now, without their tags, back to front.
std::vector<std::string> VisibleTexts();
/// The object that a finger at this screen point would land on, or null.
Object* WidgetAt(Vec2 screenPoint);

}  // namespace engine
