/*
 * Saves preferences to a temporary profile folder and reads them back, through restarts, damaged
 * files and failing writes. Reopen restarts the world and opens the folder again, so what it
 * returns comes from disk. StoreCoins steps once after each change so that every value gets a save
 * of its own.
 */
#include "engine/storage/preferences.h"

#include <filesystem>

#include "engine/core/files.h"
#include "support/world_test.h"

namespace test {
namespace {

using namespace engine;

class StoredValues : public WorldTest {
protected:
    // Saving has to end here, while the folder still exists; the members are destroyed right after
    // this body.
    ~StoredValues() override { Preferences::Current().StopSaving(); }

    Preferences& Reopen() {
        Restart();
        Preferences::Current().Open(profile.Path());
        return Preferences::Current();
    }

    void StoreCoins(int coins) {
        Preferences::Current().SetInt("coins", coins);
        Step();
    }

    TemporaryFolder profile;
    // Has to stay below profile, since members are initialised in the order of their declaration.
    const std::string file = profile / "prefs.json";
};

TEST_F(StoredValues, KeepTheirKindsAndUnknownKeysAcrossARestart) {
    WriteFileAtomically(file, R"({"other": {"a": [1, null]}, "huge": 99999999999})");
    Reopen().SetFloat("volume", 1);
    Preferences::Current().SetString("name", "a \"b\"\n");
    const Preferences& prefs = Reopen();
    // The volume was stored as a float, so asking for an int gives the fallback. The huge number
    // does not fit an int and does the same, yet is written back unchanged.
    EXPECT_EQ(prefs.GetInt("volume", -1), -1);
    EXPECT_EQ(prefs.GetInt("huge", -1), -1);
    EXPECT_EQ(prefs.ToJson(), R"({"huge": 99999999999, "name": "a \"b\"\n", "other": {"a":[1,null]}, "volume": 1.0})");
}

TEST_F(StoredValues, DamagedFileIsKeptAsideAndThePreviousOneUsed) {
    // All four rounds share one folder, so the suffix counts up. "[]" is valid JSON but not an
    // object, and counts as damage too.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"coins\": 2", ".damaged"}, {"\xff garbage", ".damaged-2"}, {"[]", ".damaged-3"}, {"", ".damaged-4"}};
    for (const auto& [damage, suffix] : cases) {
        Reopen();
        StoreCoins(1);
        // The second save makes 1 the previous value, which is what must come back once the file
        // holding 2 is damaged.
        StoreCoins(2);
        WriteFileAtomically(file, damage);
        EXPECT_EQ(Reopen().GetInt("coins"), 1);
        EXPECT_EQ(ReadFile(file + suffix), damage);
        EXPECT_TRUE(Logged(file + suffix));
    }
}

TEST_F(StoredValues, FailedWriteKeepsTheOldFileAndIsTriedAgain) {
    Preferences& prefs = Reopen();
    int notices = 0;
    const Tracked listener;
    prefs.SaveProblemChanged.Add(&listener, [&] { ++notices; });
    StoreCoins(1);
    // A folder under the temporary file's name makes the next write fail before the real file is
    // touched.
    std::filesystem::create_directory(file + ".tmp");
    StoreCoins(2);
    RunFor(2);
    EXPECT_TRUE(Logged("Progress is not saved"));
    EXPECT_EQ(ReadFile(file), "{\"coins\": 1}\n");
    EXPECT_EQ(prefs.SaveProblem(), "the profile folder cannot be used");
    EXPECT_TRUE(prefs.KeepsTrying());
    EXPECT_EQ(notices, 1) << "a retry that fails again tells nobody";

    std::filesystem::remove(file + ".tmp");
    RunFor(2);
    // The pending value is written by a retry, with no new change to prompt it. The second notice
    // reports that the problem is over.
    EXPECT_EQ(ReadFile(file), "{\"coins\": 2}\n");
    EXPECT_EQ(prefs.SaveProblem(), "");
    EXPECT_EQ(notices, 2);
}

}  // namespace
}  // namespace test
