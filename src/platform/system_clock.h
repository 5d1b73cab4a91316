#pragma once

#include <ctime>

#include "engine/services/wall_clock.h"

namespace platform {

/// The device's own clock, in its time zone.
class SystemClock final : public engine::IWallClock {
public:
    engine::LocalTime Now() const override {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        ::localtime_r(&now, &local);
        return engine::LocalTime(std::chrono::seconds(now + local.tm_gmtoff));
    }
};

}  // namespace platform
