#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector.h"

namespace platform {

/// Makes the running world heard. It synthesises each clip as it is loaded and follows the world's frames by itself;
/// it is silent while the world is suspended or in the background. Destroy it before the world.
class SoundDevice {
public:
    /// The default output. Null, with a line in the log, when there is none: the game then runs silent.
    static std::unique_ptr<SoundDevice> Open();
    /// One that plays into `Render`. Throws `std::runtime_error`.
    static std::unique_ptr<SoundDevice> OpenLoopback();
    ~SoundDevice();

    /// A loopback device's next samples, each as left and right.
    std::vector<engine::Vec2> Render(float seconds);

private:
    class Parts;

    explicit SoundDevice(std::unique_ptr<Parts> parts);

    std::unique_ptr<Parts> parts;
};

}  // namespace platform
