/*
 * Sets up SDL video, a window and an OpenGL ES 3 context, and passes the drawing on to a frame
 * painter. The two factories differ in the video driver and the window flags, and share one
 * opening sequence. Drawing goes to the painter's own target and not to the window. Presenting
 * copies the finished picture from there, and reading or saving takes the same picture, so a frame
 * has to be drawn before any of these.
 */
#include "platform/display.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.h"
#include "platform/gpu/frame_painter.h"

namespace platform {
namespace {

[[noreturn]] void Fail(std::string_view what) {
    throw DisplayError(engine::Format("{} ({})", what, SDL_GetError()));
}

/// Keeps SDL's video running, on the first of the comma-separated `drivers` that works.
struct Video {
    explicit Video(const std::string& drivers) {
        // The override priority lets this list win over the environment variable of the same name.
        // The hint is reset right after the start, so that the next `ScreenDrivers` sees the
        // environment's wish again and not this list.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        // The destructor does not run for a constructor that throws, so a failed start is not
        // followed by a quit.
        if (!started) Fail("there is no display");
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// What the environment asks for, or else those that may have a screen. Left to choose, SDL would fall back on one
/// that shows nothing, and let Wayland print a complaint of its own where there is no session.
std::string ScreenDrivers() {
    // A hint that is set but empty counts as no choice.
    if (const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER); chosen && *chosen) return chosen;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string_view name = SDL_GetVideoDriver(i);
        if (name == "offscreen" || name == "dummy" || name == "evdev") continue;
        if (name == "wayland" && !SDL_getenv("XDG_RUNTIME_DIR")) continue;
        // With x11 and wayland both usable, this builds "x11,wayland" in SDL's own order.
        drivers.append(drivers.empty() ? "" : ",").append(name);
    }
    return drivers;
}

}  // namespace

struct Display::Parts {
    explicit Parts(const std::string& drivers) : video(drivers) {}

    void Open(const char* title, engine::Vec2i size, Uint32 flags) {
        // SDL reads these attributes while it creates the window and the context, so they have to
        // be set first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        // The window needs no depth buffer: it only receives finished colours, and depth is tested
        // in the painter's target.
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
            SDL_GL_SetAttribute(channel, 8);
        }
        window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                      flags | SDL_WINDOW_OPENGL));
        if (!window) Fail("no window with OpenGL ES 3 can be opened");
        context.reset(SDL_GL_CreateContext(window.get()));
        if (!context) Fail("OpenGL ES 3 is not available");
        // Comes last because the painter's constructor already calls OpenGL. Creating the context
        // has made it current.
        painter.emplace();
    }

    // Members are destroyed from the last to the first. The painter frees its OpenGL objects while
    // the context still exists, then the context, the window and SDL's video go. Keep this order.
    Video video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
    std::optional<FramePainter> painter;
};

Display::Display(std::unique_ptr<Parts> parts) : parts(std::move(parts)) {}

Display::~Display() = default;

std::unique_ptr<Display> Display::OpenWindow(const std::string& title, engine::Vec2i size) {
    auto parts = std::make_unique<Parts>(ScreenDrivers());
    parts->Open(title.c_str(), size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // The interval belongs to the current context, so it can be set only after `Open`.
    SDL_GL_SetSwapInterval(1);
    return std::unique_ptr<Display>(new Display(std::move(parts)));
}

std::unique_ptr<Display> Display::OpenOffscreen() {
    auto parts = std::make_unique<Parts>("offscreen");
    // The picture takes its size from the device and not from the window, so one hidden pixel is
    // enough to carry a context.
    parts->Open("", {1, 1}, SDL_WINDOW_HIDDEN);
    return std::unique_ptr<Display>(new Display(std::move(parts)));
}

SDL_Window* Display::Window() const {
    return parts->window.get();
}

engine::Vec2i Display::PixelSize() const {
    engine::Vec2i size;
    // On a dense screen this differs from the window's size in SDL's units: a window of 800x600 at
    // a scale of 2 has 1600x1200 pixels.
    SDL_GL_GetDrawableSize(Window(), &size.x, &size.y);
    return size;
}

FrameCost Display::Draw() {
    return parts->painter->Draw();
}

void Display::Present() {
    parts->painter->Target().CopyToWindow(PixelSize());
    SDL_GL_SwapWindow(Window());
}

std::vector<std::uint8_t> Display::ReadPixels() const {
    return parts->painter->Target().ReadPixels();
}

void Display::SavePng(const std::string& file) const {
    const engine::Vec2i size = parts->painter->Target().Size();
    std::vector<std::uint8_t> pixels = ReadPixels();
    // The surface borrows `pixels` without copying them, so the vector is declared first and
    // outlives it. A row is `size.x * 4` bytes, with no padding.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> picture(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!picture || IMG_SavePNG(picture.get(), file.c_str()) != 0) {
        throw std::runtime_error(engine::Format("cannot write {}: {}", file, SDL_GetError()));
    }
}

}  // namespace platform
