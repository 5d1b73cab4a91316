/*
 * Reads the options, starts one Driver and gives it standard input line by line, printing each
 * answer as a line of JSON. The end of the input ends the program with 0, even if commands were
 * refused, while a bad option or a failed start gives 2.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/core/log.h"
#include "playtest/driver.h"
#include "playtest/temporary_folder.h"

int main(int argc, char** argv) {
    constexpr int kCannotStart = 2;
    playtest::Options options;
    std::string size = "1280x720";
    CLI::App commandLine("Plays Skitterden without a window: one command a line in, one line of JSON out.");
    commandLine.add_option("--profile", options.game.profile, "A fresh temporary one unless given")->type_name("DIR");
    commandLine.add_option("--content", options.game.content)->type_name("DIR");
    auto* scene =
        commandLine.add_option("--scene", options.game.scene, "In place of the stored level")->type_name("NAME");
    commandLine.add_flag("--bare", options.game.bare, "That scene alone: no splash, no master scene")->needs(scene);
    commandLine.add_option("--seed", options.game.seed)->capture_default_str();
    commandLine.add_option("--fps", options.framesPerSecond)->check(CLI::Range(1, 10000))->capture_default_str();
    commandLine.add_option("--size", size)->type_name("WxH")->capture_default_str();
    commandLine.add_option("--clock", options.clock)->capture_default_str();

    try {
        commandLine.parse(argc, argv);
        options.game.screenSize = app::ParseScreenSize(size);
        // Declared before the driver and so destroyed after it: the folder outlasts the game that
        // uses it.
        std::optional<playtest::TemporaryFolder> temporary;
        if (options.game.profile.empty()) options.game.profile = temporary.emplace().Path();

        playtest::Driver driver(options);
        for (std::string line; std::getline(std::cin, line);) {
            // Invalid UTF-8 is replaced instead of making dump throw, and endl flushes, so a
            // script that waits for each answer gets it.
            std::cout << driver.Execute(line).dump(-1, ' ', false, playtest::Json::error_handler_t::replace)
                      << std::endl;
        }
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives as a ParseError, but with exit code 0.
        return commandLine.exit(error) == 0 ? 0 : kCannotStart;
    } catch (const std::exception& error) {
        engine::Log::Error("{}", error.what());
        return kCannotStart;
    }
}
