#pragma once

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "playtest/driver.h"
#include "playtest/temporary_folder.h"

namespace test {

using playtest::Json;

/// The whole game on a profile of its own, worked through playtest's commands. A test fails if it ends with a fault.
class PlayTest : public testing::Test {
protected:
    PlayTest();
    ~PlayTest() override;

    /// Starts the game, or quits it and starts it again, with `options` as they are now.
    void Launch();
    void Quit();
    /// A command that has to succeed: `Do("tap {}", name)`.
    template <class... Args>
    Json Do(fmt::format_string<Args...> pattern, Args&&... args) {
        return Succeed(engine::Format(pattern, std::forward<Args>(args)...));
    }
    Json State() { return Do("state"); }
    /// Waits until `done` holds; false if it still does not after `seconds`.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& done, double seconds = 10);
    bool CanTap(std::string_view button);
    /// Waits until the button can be pressed, and presses it.
    void Tap(std::string_view button, int index = 0);
    /// The warnings and errors that have been logged.
    const std::string& Complaints() const { return log; }

    playtest::TemporaryFolder profile;
    playtest::Options options;
    std::unique_ptr<playtest::Driver> driver;

private:
    Json Succeed(const std::string& command);

    std::string log;
};

}  // namespace test
