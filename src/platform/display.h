#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/vector.h"

struct SDL_Window;

namespace platform {

/// There is no screen, or no OpenGL ES 3 on it. The message is one line for the player.
class DisplayError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// What drawing one frame took, shadows and flat layers included; not what is baked once, when a house first shows.
struct FrameCost {
    /// Counts one draw call.
    void Add(int triangleCount) {
        ++drawCalls;
        triangles += triangleCount;
    }

    int drawCalls = 0;
    int triangles = 0;
};

/// Where the running world's picture goes. All its shaders are compiled when it opens.
class Display {
public:
    /// A resizable window with vertical sync. Throws `DisplayError`.
    static std::unique_ptr<Display> OpenWindow(const std::string& title, engine::Vec2i size);
    /// Needs no screen. Throws `DisplayError`.
    static std::unique_ptr<Display> OpenOffscreen();
    ~Display();

    SDL_Window* Window() const;
    /// The window's present size in pixels, to be given to `Device::SetScreenSize`.
    engine::Vec2i PixelSize() const;

    /// Draws the world as it stands, at the device's screen size.
    FrameCost Draw();
    /// Shows what was drawn last in the window, and waits for the screen's refresh.
    void Present();
    /// What was drawn last: RGBA, top row first.
    std::vector<std::uint8_t> ReadPixels() const;
    /// Writes what was drawn last. Throws `std::runtime_error`.
    void SavePng(const std::string& file) const;

private:
    struct Parts;

    explicit Display(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts;
};

}  // namespace platform
