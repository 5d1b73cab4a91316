#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A date and time as the device's own clock shows it.
using LocalTime = std::chrono::local_seconds;

/// The date and time of day, which go on while the game is closed.
class IWallClock {
public:
    virtual ~IWallClock() = default;
    virtual LocalTime Now() const = 0;
};

/// Shows what it is told to: for tests and simulated runs.
class ManualWallClock final : public IWallClock {
public:
    explicit ManualWallClock(LocalTime start) : start(start) {}

    LocalTime Now() const override { return start + std::chrono::floor<std::chrono::seconds>(passed); }
    void Advance(double seconds) { passed += std::chrono::duration<double>(seconds); }

private:
    LocalTime start;
    std::chrono::duration<double> passed{};
};

/// The time on the application's wall clock.
LocalTime LocalNow();
inline LocalTime Midnight(LocalTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

/// "01/31/2026 12:00:00": the general format of the one culture that the game has.
std::string FormatDateTime(LocalTime time);
/// Reads that format and "2026-01-31T12:00:00", each with or without the time of day.
std::optional<LocalTime> ParseDateTime(std::string_view text);

}  // namespace engine
