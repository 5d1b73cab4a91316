/*
 * Writes a starting save into the profile, to be called before the launch that should load it.
 */
#include "soak/soak_test.h"

#include "engine/core/files.h"

namespace test {

void SoakTest::StoreProgress(int level, int coins) {
    // Level 2 is stored as 1 under "Level" and as 2 under "level_in_build_settings".
    const Json progress{
        {"Coin", coins}, {"Level", level - 1}, {"level_in_build_settings", level}, {"is_first_time", 0}};
    engine::WriteFileAtomically(profile / "prefs.json", progress.dump());
}

}  // namespace test
