/*
 * Runs a world together with the local services on one temporary profile folder, so that a test
 * can start the game anew and find what it stored. Install ties preferences, services and the
 * event listener to the current world, so it has to run again after Restart has replaced that
 * world. BootToGame builds on Reboot and leaves the ads in manual mode.
 */
#include "support/services_test.h"

#include "engine/core/files.h"
#include "engine/scene/scenes.h"
#include "engine/storage/preferences.h"
#include "platform/services/event_journal.h"

namespace test {

using namespace engine;

void ServicesTest::Install() {
    Preferences::Current().Open(profile.Path());
    Define("scenes/master", R"({"objects": []})");
    services.emplace(profile.Path());
    services->Journal().EventLogged.Add(this, [this](std::string_view name, std::string_view parameters) {
        if (name.starts_with("ad_impression")) return;
        events.push_back(parameters == "{}" ? std::string(name) : Format("{} {}", name, parameters));
    });
}

void ServicesTest::Reboot() {
    // Must come before the restart: Install opens the preferences from the profile again, and
    // values not yet saved would be lost.
    Preferences::Current().Save();
    Restart();
    Install();
    Scenes::Current().LoadNow("boot");
    Step(5);
}

void ServicesTest::BootToGame() {
    WriteProfileFile("consent.json", R"({"given": true})");
    Reboot();
    SetAds(platform::AdMode::Skip);
    ASSERT_TRUE(RunUntil([this] { return SplashIsGone(); }));
    SetAds(platform::AdMode::Manual);
}

bool ServicesTest::SplashIsGone() {
    // Named throws when there is no such object, so it is reached only once both Find checks pass.
    return Scenes::Current().Find(1) && !Scenes::Current().Find(0) && Named("Splash").GetTransform().ChildCount() == 0;
}

bool ServicesTest::AdAppears(AdFormat format) {
    return RunUntil([&] { return ShownAd() == format; }, 2);
}

void ServicesTest::CloseAd() {
    Tap("btnCloseAd");
    Step(3);
}

void ServicesTest::WriteProfileFile(std::string_view name, std::string_view text) const {
    WriteFileAtomically(profile / name, text);
}

std::string ServicesTest::ProfileFileText(std::string_view name) const {
    return ReadFile(profile / name).value_or("");
}

}  // namespace test
