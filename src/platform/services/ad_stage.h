#pragma once

#include <functional>

#include "engine/services/mediation_network.h"
#include "platform/services/overlay.h"

namespace platform {

/// What becomes of full-screen ads. A player only meets `Manual`.
enum class AdMode {
    Manual,  ///< They wait for a tap.
    Watch,   ///< They play out and close.
    Skip,    ///< They close before any reward.
    Fail,    ///< They load, and fail to display.
    Empty,   ///< There are none.
};

/// Shows the stand-in full-screen ads of both networks, one at a time. The world is suspended while one is up.
class AdStage final : public engine::Tracked {
public:
    /// Either `failed` comes, or `displayed` and then `closed`; each at the start of a frame, while `owner` lives.
    struct Audience {
        engine::Owner owner;
        std::function<void()> displayed;
        std::function<void()> failed;
        std::function<void(bool playedOut)> closed;
    };

    /// What a network reports for one ad, in US dollars. Nobody is paid it.
    static constexpr double kNominalRevenue = 0.01;

    AdStage();

    /// A load would succeed now.
    bool HasFill() const;
    void Show(engine::AdFormat format, Audience audience);
    std::optional<engine::AdFormat> Showing() const;

    AdMode mode = AdMode::Manual;

private:
    struct Performance {
        Performance(engine::AdFormat format, Audience audience);

        float Length() const;
        void ShowProgress() const;

        engine::AdFormat format;
        Audience audience;
        Overlay panel;
        float seconds = 0;
    };

    void Open(engine::AdFormat format, const Audience& audience);
    void Advance(float seconds);
    void Close();

    std::optional<Performance> current;
};

}  // namespace platform
