#pragma once

#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "app/application.h"
#include "platform/display.h"
#include "playtest/arguments.h"

namespace playtest {

using Json = nlohmann::json;

struct Options {
    app::Options game;
    int framesPerSecond = 60;
    std::string clock = "2026-01-31T12:00:00";
};

/// The game without a window, on a simulated clock, worked by the commands in docs/playtest.md.
class Driver {
public:
    /// Returns what to add to the answer, or nothing; throws to refuse.
    using Command = std::function<Json(Arguments&)>;

    /// Throws when the game cannot start.
    explicit Driver(const Options& options);

    /// `{"ok": true, ...}` or `{"ok": false, "error": "..."}`.
    Json Execute(std::string_view line);

    void Define(const std::string& name, Command command) { commands[name] = std::move(command); }
    /// For a command that only acts.
    void DefineAction(const std::string& name, std::function<void(Arguments&)> action);
    void Step(std::int64_t frames = 1);
    void Wait(double seconds) { Step(std::llround(seconds * framesPerSecond)); }
    float FrameSeconds() const { return 1.0f / static_cast<float>(framesPerSecond); }

    app::Application& Game() { return game; }
    engine::ManualWallClock& Clock() { return *clock; }

    engine::Event<> BeforeFrame;

private:
    Json Screenshot(const std::string& file);

    int framesPerSecond;
    std::shared_ptr<engine::ManualWallClock> clock;
    app::Application game;
    std::unique_ptr<platform::Display> display;  ///< Opened by the first screenshot.
    std::map<std::string, Command> commands;
};

inline Json ToJson(engine::Vec3 point) {
    return {point.x, point.y, point.z};
}

/// The "ad" of `state`.
Json ShownAd(const platform::LocalServices& services);

// Each of these has a source file of its own.
void DefineInputCommands(Driver& driver);
void DefineDeviceCommands(Driver& driver);
void DefineServiceCommands(Driver& driver);
void DefineWorldCommands(Driver& driver);
void DefineCharacterCommands(Driver& driver);
void DefineAutoplayCommands(Driver& driver);

// Parts of the answer to `state`.
Json DescribePlayer();
Json DescribeMonsters();

}  // namespace playtest
