/*
 * Turns the command line into options and plays the game in a window until the event pump ends the
 * loop. Play owns the application, the window and the sound for the whole run, and each pass
 * handles events, steps the world and draws. Standard exceptions from setup or play end in main as
 * a logged message and a failure code.
 */
#include <CLI/CLI.hpp>
#include <chrono>
#include <random>
#include <thread>

#include "app/application.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "platform/sound_device.h"
#include "platform/system_clock.h"
#include "platform/window_events.h"

namespace {

void Play(const app::Options& options) {
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<float>;

    // Declared first and so destroyed last, after the window and the sound device. Both of those
    // are in place before Start loads the first scene.
    app::Application application(options, std::make_shared<platform::SystemClock>());
    const auto display = platform::Display::OpenWindow("Skitterden", options.screenSize);
    platform::WindowEvents events(*display);
    const auto loudspeaker = platform::SoundDevice::Open();
    application.Start();

    const engine::Device& device = engine::Device::Current();
    for (auto frameStart = Clock::now(); events.Pump();) {
        // The step covers all the time since the last frame began, sleep included, so oversleeping
        // does not slow the game.
        const auto previous = std::exchange(frameStart, Clock::now());
        application.Step(Seconds(frameStart - previous).count());
        if (device.IsInBackground()) continue;
        display->Draw();
        display->Present();
        // Sleeps off the rest of the frame: at 60 frames a second, 16.7 ms less 5 ms of work
        // leaves 11.7 ms. A late frame gives a negative time, which returns at once.
        std::this_thread::sleep_for(Seconds(1.0f / device.targetFrameRate) - (Clock::now() - frameStart));
    }
}

}  // namespace

int main(int argc, char** argv) {
    app::Options options{.seed = std::random_device()()};
    std::string window = "1280x720";
    CLI::App commandLine("Skitterden: clear the house of spiders.");
    commandLine.add_option("--profile", options.profile, "The folder that progress is kept in")->type_name("DIR");
    commandLine.add_option("--content", options.content, "The folder of scenes, models and sounds")->type_name("DIR");
    commandLine.add_option("--scene", options.scene, "Opens this scene in place of the level, and stores no progress")
        ->type_name("NAME");
    commandLine.add_option("--window", window, "The window's size")->type_name("WxH")->capture_default_str();
    // Returns from main by itself after `--help` or a bad argument.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        options.screenSize = app::ParseScreenSize(window);
        if (options.profile.empty()) options.profile = platform::ProfileFolder::DefaultPath();
        Play(options);
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
        return EXIT_FAILURE;
    }
}
