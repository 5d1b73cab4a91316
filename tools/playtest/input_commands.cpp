/*
 * Lets a script list what can be pressed or read on the screen, and feeds touches, keys and mouse
 * moves to the engine's Input. Tap steps its own frames; the other inputs step none, so a script
 * must let time pass after them.
 */
#include <SDL.h>

#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/widgets/selectable.h"
#include "engine/widgets/widget_queries.h"
#include "playtest/driver.h"

namespace playtest {

using namespace engine;

namespace {

/// Out of the way of the fingers that a script holds down.
constexpr int kTappingFinger = 99;

/// Scripts count pixels from the top, and the engine from the bottom.
float Flipped(float y) {
    // Its own inverse, so it serves both directions: on a screen 720 high, 100 becomes 620 and 620
    // becomes 100.
    return Device::Current().ScreenSize().y - y;
}

Json Buttons(Arguments&) {
    Json buttons = Json::array();
    for (const auto& [widget, area, point] : PressableWidgets()) {
        buttons.push_back({{"name", widget->GetObject().Name()},
                           {"x", area.min.x},
                           {"y", Flipped(area.max.y)},
                           {"width", area.Size().x},
                           {"height", area.Size().y}});
    }
    return {{"buttons", buttons}};
}

void Tap(Driver& driver, Arguments& arguments) {
    const std::string name = arguments.Word();
    int index = arguments.IsEmpty() ? 0 : arguments.Integer();
    for (const auto& [widget, area, point] : PressableWidgets()) {
        // The index drops only on a matching name, so index 1 passes over the first widget of that
        // name and takes the second.
        if (widget->GetObject().Name() != name || index-- != 0) continue;
        Input::Current().TouchDown(kTappingFinger, point);
        // The press gets a frame of its own before the release.
        driver.Step();
        Input::Current().TouchUp(kTappingFinger, point);
        return driver.Step();
    }
    throw std::runtime_error(Format("no finger could press {} now", name));
}

void Touch(Arguments& arguments) {
    const int finger = arguments.Integer();
    if (finger < 0) throw std::invalid_argument("fingers count from 0");
    constexpr std::array reports{&Input::TouchDown, &Input::TouchMove, &Input::TouchUp};
    // Choice gives the position of the word, so the words must keep the order of reports.
    const auto report = reports[arguments.Choice({"down", "move", "up"})];
    const auto x = static_cast<float>(arguments.Number());
    (Input::Current().*report)(finger, {x, Flipped(static_cast<float>(arguments.Number()))});
}

void Key(Arguments& arguments) {
    // Leaves the last word for up or down, so a key's name may have spaces, as Left Shift has.
    const std::string name = arguments.Phrase(1);
    const SDL_Scancode key = SDL_GetScancodeFromName(name.c_str());
    if (key == SDL_SCANCODE_UNKNOWN) throw std::invalid_argument(Format("there is no key \"{}\"", name));
    // Going back from the scancode gives SDL's own spelling, whatever case the script used.
    Input::Current().SetKey(SDL_GetScancodeName(key), arguments.Choice({"up", "down"}) == 1);
}

/// `mouse move DX DY`, or `mouse left|right down|up`.
void Mouse(Arguments& arguments) {
    const int what = arguments.Choice({"left", "right", "move"});
    if (what < 2) return Input::Current().SetMouseButton(MouseButton(what), arguments.Choice({"up", "down"}) == 1);
    const auto right = static_cast<float>(arguments.Number());
    const auto down = static_cast<float>(arguments.Number());
    // The position is the middle of the screen whatever the script sends; mouse move 10 5 gives a
    // delta of 10, -5.
    Input::Current().MouseMove(Device::Current().ScreenSize() / 2.0f, {right, -down});
}

}  // namespace

void DefineInputCommands(Driver& driver) {
    driver.Define("buttons", Buttons);
    driver.Define("texts", [](Arguments&) { return Json{{"texts", VisibleTexts()}}; });
    driver.DefineAction("tap", [&driver](Arguments& arguments) { Tap(driver, arguments); });
    driver.DefineAction("touch", Touch);
    driver.DefineAction("key", Key);
    driver.DefineAction("mouse", Mouse);
}

}  // namespace playtest
