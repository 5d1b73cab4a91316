#pragma once

#include <vector>

#include "platform/display.h"

union SDL_Event;

namespace platform {

/// Reports what happens to a window to the running world: fingers, keys, the mouse, its size and being minimised.
class WindowEvents {
public:
    explicit WindowEvents(const Display& display);

    /// Once a frame; in the background it waits for something to happen. False when the player has closed the window.
    bool Pump();

private:
    void Handle(const SDL_Event& event);
    static void HandleWindow(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);

    const Display& display;
    std::vector<std::int64_t> fingers;  ///< The system's ids; a finger's index here is its id in the game.
    bool open = true;
};

}  // namespace platform
