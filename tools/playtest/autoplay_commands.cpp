/*
 * Connects the autoplay to the playtest driver: it thinks before each frame, one command sets its
 * mode, and another runs frames until the level is decided.
 */
#include "engine/core/enum_names.h"
#include "engine/scene/content.h"
#include "playtest/autoplay.h"
#include "playtest/driver.h"

namespace playtest {

using namespace engine;

namespace {

/// Runs until the level announces a result, for at most `seconds`.
Json Finish(Driver& driver, double seconds) {
    GameResult result = GameResult::NotDecided;
    const Tracked listener;
    // Registered before the first step, so a result in that very frame counts. When time runs out,
    // the result stays NotDecided.
    Content::Current().Load<GameResultEvent>("channels/result").Register(&listener, [&](GameResult raised) {
        result = raised;
    });
    double waited = 0;
    for (; result == GameResult::NotDecided && waited < seconds; waited += driver.FrameSeconds()) driver.Step();
    return {{"result", EnumName(result)}, {"seconds", waited}};
}

}  // namespace

void DefineAutoplayCommands(Driver& driver) {
    Autoplay& autoplay = Static<Autoplay>();
    driver.BeforeFrame.Add(&autoplay, [&] { autoplay.Think(driver.FrameSeconds()); });
    driver.DefineAction("autoplay", [&](Arguments& arguments) {
        // The words have to stay in the order of the Mode values, because their index is cast.
        autoplay.SetMode(static_cast<Autoplay::Mode>(arguments.Choice({"off", "on", "careless"})));
    });
    driver.Define("finish", [&](Arguments& arguments) { return Finish(driver, arguments.Number()); });
}

}  // namespace playtest
