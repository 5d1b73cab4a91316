#pragma once

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "playtest/driver.h"

namespace test {

/// Does at random whatever a player, a phone or an ad network could do to the game.
class Monkey {
public:
    Monkey(playtest::Driver& driver, engine::RandomGenerator& dice) : driver(driver), dice(dice) {}

    /// One thing, and then a wait of anything from no frame to a few seconds.
    void Act();
    /// Lets go of everything, and leaves the game online, in the foreground and with ads that play out.
    void Stop();

    /// Runs a command, which may be refused, and adds it to the script.
    template <class... Args>
    playtest::Json Send(fmt::format_string<Args...> pattern, Args&&... args) {
        const std::string command = engine::Format(pattern, std::forward<Args>(args)...);
        script.append(command).push_back('\n');
        return driver.Execute(command);
    }
    /// Everything so far, as input for playtest.
    const std::string& Script() const { return script; }

private:
    void TapButton();
    void PressTwoButtons();
    void MoveFinger();
    void PressKey();
    void MoveMouse();
    void ChangeAds();
    void ChangeNetwork();
    void LeaveAndReturn();
    void JumpClock();
    void ChangeAutoplay();
    void UseSomething();
    void HurtPlayer();
    void KillMonsters();

    playtest::Driver& driver;
    engine::RandomGenerator& dice;
    std::string script;
};

}  // namespace test
