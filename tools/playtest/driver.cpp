/*
 * Runs the game frame by frame and answers text commands with JSON. Execute looks up a line's
 * first word in the map of commands that the constructor fills; commands let time pass through
 * Step, directly or by Wait.
 */
#include "playtest/driver.h"

#include "engine/core/log.h"

namespace playtest {

using namespace engine;

namespace {

std::shared_ptr<ManualWallClock> MakeClock(const std::string& text) {
    const auto start = ParseDateTime(text);
    if (!start) throw std::invalid_argument(Format("\"{}\" is not a time such as 2026-01-31T12:00:00", text));
    return std::make_shared<ManualWallClock>(*start);
}

}  // namespace

// The commands are defined before Start, so listeners they add, such as the one on the event
// journal, are in place for what the start itself logs.
Driver::Driver(const Options& options)
    : framesPerSecond(options.framesPerSecond), clock(MakeClock(options.clock)), game(options.game, clock) {
    DefineAction("wait", [this](Arguments& arguments) {
        const double seconds = arguments.Number();
        if (seconds < 0) throw std::invalid_argument("time runs only forwards");
        Wait(seconds);
    });
    Define("screenshot", [this](Arguments& arguments) { return Screenshot(arguments.Phrase()); });
    DefineInputCommands(*this);
    DefineDeviceCommands(*this);
    DefineServiceCommands(*this);
    DefineWorldCommands(*this);
    DefineCharacterCommands(*this);
    DefineAutoplayCommands(*this);
    game.Start();
}

// Commands refuse by throwing, and the handler turns that into an answer, so a bad line does not
// end the session.
Json Driver::Execute(std::string_view line) try {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    const auto command = commands.find(name);
    if (command == commands.end()) throw std::invalid_argument(Format("there is no command \"{}\"", name));
    Json answer = command->second(arguments);
    // Commands read what they need before they act, so by now the command has run without the rest.
    if (!arguments.IsEmpty()) {
        throw std::invalid_argument(Format("\"{}\" ran, but \"{}\" is more than it takes", name, arguments.Phrase()));
    }
    // An action answers null, which this assignment turns into an object.
    answer["ok"] = true;
    return answer;
} catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
}

void Driver::DefineAction(const std::string& name, std::function<void(Arguments&)> action) {
    Define(name, [action = std::move(action)](Arguments& arguments) {
        action(arguments);
        return Json();
    });
}

// The clock moves first, so BeforeFrame listeners and the game share the new time. At 60 frames a
// second, wait 2 arrives as 120 frames.
void Driver::Step(std::int64_t frames) {
    for (; frames > 0; --frames) {
        clock->Advance(1.0 / framesPerSecond);
        BeforeFrame.Raise();
        game.Step(FrameSeconds());
    }
}

Json Driver::Screenshot(const std::string& file) {
    if (!display) display = platform::Display::OpenOffscreen();
    const platform::FrameCost cost = display->Draw();
    display->SavePng(file);
    return {{"drawCalls", cost.drawCalls}, {"triangles", cost.triangles}};
}

}  // namespace playtest
