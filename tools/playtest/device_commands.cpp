/*
 * Commands that put the simulated device in the background or foreground, move the wall clock and
 * read the stored preferences.
 */
#include "engine/core/device.h"
#include "engine/storage/preferences.h"
#include "playtest/driver.h"

namespace playtest {

using namespace engine;

void DefineDeviceCommands(Driver& driver) {
    driver.DefineAction("background", [](Arguments&) { Device::Current().SetInBackground(true); });
    driver.DefineAction("foreground", [](Arguments&) { Device::Current().SetInBackground(false); });
    // Moves the wall clock alone: no frame is stepped, unlike wait.
    driver.DefineAction("clock", [&driver](Arguments& arguments) { driver.Clock().Advance(arguments.Number()); });
    driver.Define("prefs", [](Arguments&) { return Json{{"prefs", Json::parse(Preferences::Current().ToJson())}}; });
}

}  // namespace playtest
