/*
 * Carries SDL's events to the engine's input and device state. Pump is meant to be called over and
 * over: it first brings SDL's mouse capture and text entry in line with what the input wants, then
 * drains the event queue and updates the screen size. It returns false once a quit has been seen.
 * Positions are turned from SDL's top-left origin to pixels counted from the bottom left.
 */
#include "platform/window_events.h"

#include <SDL.h>

#include "engine/core/device.h"
#include "engine/input/input.h"

namespace platform {

using namespace engine;

namespace {

constexpr std::int64_t kNoFinger = -1;

}  // namespace

WindowEvents::WindowEvents(const Display& display) : display(display) {
    // Without these hints SDL also reports a touch as a mouse event and the reverse, and one press
    // would be handled twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    Device::Current().SetScreenSize(display.PixelSize());
}

bool WindowEvents::Pump() {
    const Input& input = Input::Current();
    if (input.IsMouseCaptured() != static_cast<bool>(SDL_GetRelativeMouseMode())) {
        SDL_SetRelativeMouseMode(input.IsMouseCaptured() ? SDL_TRUE : SDL_FALSE);
    }
    if (input.WantsText() && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!input.WantsText() && SDL_IsTextInputActive()) SDL_StopTextInput();

    // Sleeps until something happens, so a game in the background does not spin. Passing null
    // leaves the event in the queue for the loop below.
    if (Device::Current().IsInBackground()) SDL_WaitEvent(nullptr);
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // Keeps both sides at 1 or more, even if the window reports a size of zero.
    Device::Current().SetScreenSize(glm::max(display.PixelSize(), 1));
    return open;
}

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: open = false; break;
        case SDL_APP_WILLENTERBACKGROUND: Device::Current().SetInBackground(true); break;
        case SDL_APP_DIDENTERFOREGROUND: Device::Current().SetInBackground(false); break;
        case SDL_TEXTINPUT: Input::Current().TypeText(event.text.text); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // By its place on the keyboard, so that WASD is a cross in any layout.
            if (!event.key.repeat) {
                Input::Current().SetKey(SDL_GetScancodeName(event.key.keysym.scancode), event.key.state);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouse(event); break;
        case SDL_WINDOWEVENT: HandleWindow(event); break;
    }
}

void WindowEvents::HandleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        // Releases that happen while another window has the focus do not arrive here, so held keys
        // would otherwise stick.
        case SDL_WINDOWEVENT_FOCUS_LOST: Input::Current().ReleaseAll(); break;
        case SDL_WINDOWEVENT_MINIMIZED: Device::Current().SetInBackground(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: Device::Current().SetInBackground(false); break;
    }
}

void WindowEvents::HandleFinger(const SDL_Event& event) {
    // SDL's finger ids can be any number, while the input gets small indices. With none down, ids
    // 7 and 9 take slots 0 and 1; when 7 lifts, its slot is freed and the next finger gets 0,
    // while 9 stays at 1.
    auto slot = std::ranges::find(fingers, event.tfinger.fingerId);
    if (slot == fingers.end()) slot = std::ranges::find(fingers, kNoFinger);
    if (slot == fingers.end()) slot = fingers.emplace(slot);
    *slot = event.type == SDL_FINGERUP ? kNoFinger : event.tfinger.fingerId;

    const int finger = static_cast<int>(slot - fingers.begin());
    // SDL gives fractions of the window with y downwards. At 1000 by 500 pixels, (0.25, 0.2)
    // becomes (250, 400).
    const Vec2 position = Vec2(event.tfinger.x, 1 - event.tfinger.y) * Vec2(display.PixelSize());
    if (event.type == SDL_FINGERDOWN) Input::Current().TouchDown(finger, position);
    if (event.type == SDL_FINGERMOTION) Input::Current().TouchMove(finger, position);
    if (event.type == SDL_FINGERUP) Input::Current().TouchUp(finger, position);
}

void WindowEvents::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        Vec2i points;
        SDL_GetWindowSize(display.Window(), &points.x, &points.y);
        // Mouse positions come in window points, which can be larger than pixels. With 800 by 600
        // points over 1600 by 1200 pixels the factor is 2, and (100, 50) becomes (200, 1100). The
        // movement is passed on unscaled.
        const Vec2 pixelsPerPoint = Vec2(display.PixelSize()) / Vec2(glm::max(points, 1));
        Input::Current().MouseMove(Vec2(event.motion.x, points.y - event.motion.y) * pixelsPerPoint,
                                   Vec2(event.motion.xrel, -event.motion.yrel));
    } else if (event.button.button == SDL_BUTTON_LEFT || event.button.button == SDL_BUTTON_RIGHT) {
        const auto button = event.button.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
        Input::Current().SetMouseButton(button, event.button.state);
    }
}

}  // namespace platform
