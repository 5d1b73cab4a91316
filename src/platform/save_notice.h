#pragma once

#include <optional>

#include "engine/core/tracked.h"
#include "platform/services/overlay.h"

namespace platform {

/// A strip across the top of the screen for as long as progress cannot be saved, so that a full disk or a read-only
/// profile is not a secret of the log. It blocks nothing: play goes on, and the store keeps trying.
class SaveNotice final : public engine::Tracked {
public:
    /// Make it once a scene is there to hold the strip.
    SaveNotice();

private:
    void Refresh();

    std::optional<Overlay> strip;
};

}  // namespace platform
