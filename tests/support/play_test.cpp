/*
 * Runs the game inside the test's process and works it through text commands. Launch creates the
 * driver from the current options, and the helpers send commands to it, so they need a launch
 * first. Warnings and errors are gathered throughout, and shown only if the test fails.
 */
#include "support/play_test.h"

#include "engine/core/fault.h"

namespace test {

using namespace engine;

PlayTest::PlayTest() {
    options.game.profile = profile.Path();
    Log::SetSink([this](Log::Level level, std::string_view line) {
        if (level != Log::Level::Info) log.append(line).push_back('\n');
    });
}

PlayTest::~PlayTest() {
    // Quits while the sink still gathers what the game logs on its way out. The sink points to
    // this object, so it has to go next.
    Quit();
    Log::SetSink({});
    // Prints at most the first 4000 characters.
    if (HasFailure()) Log::Info("{:.4000}", log);
}

void PlayTest::Launch() {
    // The old game has to let go of the profile before a new one opens it.
    Quit();
    driver = std::make_unique<playtest::Driver>(options);
}

void PlayTest::Quit() {
    EXPECT_EQ(driver ? FaultCount() : 0, 0);
    driver.reset();
}

Json PlayTest::Succeed(const std::string& command) {
    Json answer = driver->Execute(command);
    if (answer["ok"] != true) throw std::runtime_error(Format("{}: {}", command, answer["error"].dump()));
    return answer;
}

bool PlayTest::WaitUntil(const std::function<bool()>& done, double seconds) {
    constexpr double kGlance = 0.1;
    for (; seconds > 0; seconds -= kGlance) {
        if (done()) return true;
        driver->Wait(kGlance);
    }
    // One more look after the last wait; with 0 seconds it is the only one.
    return done();
}

bool PlayTest::CanTap(std::string_view button) {
    return std::ranges::any_of(Do("buttons")["buttons"], [&](const Json& each) { return each["name"] == button; });
}

void PlayTest::Tap(std::string_view button, int index) {
    if (!WaitUntil([&] { return CanTap(button); })) {
        throw std::runtime_error(Format("{} never came; the screen shows {}", button, Do("texts")["texts"].dump()));
    }
    Do("tap {} {}", button, index);
}

}  // namespace test
