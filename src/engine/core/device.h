#pragma once

#include <utility>

#include "engine/core/event.h"
#include "engine/core/statics.h"
#include "engine/math/vector.h"

namespace engine {

/// What the game knows of the phone or window that it runs in.
class Device {
public:
    static Device& Current() { return Static<Device>(); }

    /// In pixels. Screen points start at the bottom left.
    Vec2 ScreenSize() const { return screenSize; }
    bool IsPortrait() const { return screenSize.y > screenSize.x; }
    void SetScreenSize(Vec2 size) {
        if (std::exchange(screenSize, size) != size) Resized.Raise();
    }

    bool IsInBackground() const { return inBackground; }
    void SetInBackground(bool value) {
        if (std::exchange(inBackground, value) != value) BackgroundChanged.Raise(value);
    }

    Event<> Resized;
    Event<bool> BackgroundChanged;  ///< True on leaving the foreground.
    int targetFrameRate = 60;       ///< The window draws no faster than this, nor than its display.

private:
    Vec2 screenSize{1280, 720};
    bool inBackground = false;
};

}  // namespace engine
