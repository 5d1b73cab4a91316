/*
 * Writes a widget's values to its control; a change of path zeroes the old control first, since
 * nothing would release it afterwards.
 */
#include "engine/input/on_screen_control.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"

namespace engine {

void OnScreenControl::Describe(Type<OnScreenControl>& type) {
    type.Required("controlPath", &OnScreenControl::controlPath);
}

void OnScreenControl::SetControlPathInternal(std::string path) {
    SendValue(0);
    controlPath = std::move(path);
}

void OnScreenControl::SendValue(Vec2 value) const {
    Input::Current().SetControl(controlPath, value);
}

}  // namespace engine
