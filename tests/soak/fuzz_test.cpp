/*
 * Plays the game on damaged files and requires that it survives. For the profile, a scripted tour
 * creates the files, and is then repeated in the same process over damaged copies, with its checks
 * still in force. For the content, a first run finds out which files are opened, and then one of
 * them at a time is damaged and played in a child process, where stopping with a content error is
 * allowed but a crash or a hang is not. Both draw their damage from the seeded dice.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <set>

#include "engine/audio/synthesis.h"
#include "engine/scene/content.h"
#include "engine/storage/preferences.h"
#include "gameplay/progress/player_data.h"
#include "soak/damage.h"
#include "soak/folder_watch.h"
#include "soak/soak_test.h"

namespace test {
namespace {

using namespace engine;
namespace fs = std::filesystem;

void Write(const std::string& file, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // anything reads the file.
    std::ofstream(file, std::ios::binary) << text;
}

/// Whatever the files in the profile hold, the game starts and can be played, without a fault.
class ProfileFuzz : public SoakTest {
protected:
    static constexpr int kCases = 4;

    /// Fills the profile by playing.
    void SetUp() override {
        StoreProgress(2, 2000);
        Write(profile / "remote-config.json", R"({
            "ad_break_on": true, "remote_interstitial_capping": 30, "remote_rv_reach_n_show": 2,
            "remote_inter_reach_n_show": 1, "remote_session_time_reach_n_seconds": 5, "remote_day_n_login": 1,
            "remote_level_n_complete": 1})");
        // This run on sound files fills the profile, and also shows that the tour passes before
        // anything is damaged.
        Tour();
    }

    /// Through everything that reads or stores a value. What cannot be pressed is passed over.
    void Tour() {
        Launch();
        Do("enter");
        Do("ads watch");
        for (const char* button :
             {"btnGotIt", "btnShop", "buy 1", "buy 0", "btnClose", "btnWheel", "btnFreeSpin", "btnVideoSpin",
              "btnClose", "btnUpgrades", "adsButton 0", "adsButton 1", "btnClose", "btnBooster", "btnClose",
              "scrollRightButton", "btnEquip", "btnUpgrade", "btnClose"}) {
            // Sent directly and not through `Do`, because damaged progress can change which
            // buttons are there.
            if (driver->Execute(Format("tap {}", button))["ok"] != true) continue;
            Do("wait 0.7");
            // A tap may open an ad or a window, so the next one waits until the ad is gone and
            // something can be pressed.
            EXPECT_TRUE(WaitUntil([this] { return State()["ad"].is_null() && !Do("buttons")["buttons"].empty(); }));
            if (std::string_view(button).ends_with("Spin")) Do("wait 4");
        }
        Tap("btnPlay");
        Do("autoplay on");
        Do("wait 3");
        EXPECT_GT(State()["player"]["health"], 0);
        // Kills whatever monsters there are, once a second for at most 60 seconds, until the
        // button at the end of the level can be tapped. The tap on btnNo may find nothing, and its
        // answer is ignored.
        for (int second = 0; second < 60 && !CanTap("noAdButton"); ++second) {
            for (const Json& monster : playtest::DescribeMonsters())
                driver->Execute(Format("hit {} 1000", monster["id"].dump()));
            driver->Execute("tap btnNo");
            Do("wait 1");
        }
        Tap("noAdButton");
        EXPECT_TRUE(WaitUntil([this] { return CanTap("btnPlay"); }, 20));
        // Whatever the files held, the values in use must have been brought back into range.
        EXPECT_GE(PlayerData::Coin(), 0);
        EXPECT_GT(PlayerData::Level(), 0);
        Quit();
    }

    Damage Damaged(const std::string& json) {
        return dice.Range(0, 4) == 0 ? DamageBytes(json, dice) : DamageValues(json, 8, dice);
    }
};

TEST_P(ProfileFuzz, DamagedFilesGiveTheDefaults) {
    // The texts are kept from before any damage. The tours rewrite the files, so without this each
    // case would build on the remains of the last.
    std::map<std::string, std::string> files;
    for (const fs::path& file : fs::directory_iterator(profile.Path())) {
        if (file.extension() == ".json") files[file] = *ReadFile(file);
    }
    for (int i = 0; i < kCases && !HasFailure(); ++i) {
        std::string summary;
        for (const auto& [file, text] : files) {
            const Damage damage = Damaged(text);
            Write(file, damage.text);
            summary += Format("\n{}: {}", file, damage.summary);
        }
        // Attaches the list of changes to every failure reported during the tour.
        SCOPED_TRACE(summary);
        Tour();
    }
}
SOAK_SEEDS(ProfileFuzz, 1, 60);

using StoredExtremes = ProfileFuzz;

// The sanitizers are what sees an overflow.
TEST_P(StoredExtremes, OverflowNothing) {
    Json prefs = Json::parse(*ReadFile(profile / "prefs.json"));
    for (Json& value : prefs) {
        // The parameter is the number to store here. Only numbers at the top level of the file are
        // replaced.
        if (value.is_number()) value = GetParam();
    }
    Write(profile / "prefs.json", prefs.dump());
    Tour();
}
INSTANTIATE_TEST_SUITE_P(Short, StoredExtremes, testing::Values(INT_MAX, INT_MIN));

/// Broken content may stop the game with a message that names the file, or play badly, but never crashes or hangs it.
class ContentFuzz : public SoakTest {
protected:
    static constexpr int kCases = 6;
    static constexpr int kSecondsToAHang = 120;

    ContentFuzz() {
        constexpr const char* kScenes[] = {"level-6", "demo-range",   "level-1", "demo-enemies",
                                           "level-4", "demo-screens", "level-5", "demo-hide-and-seek"};
        // The game is pointed at a copy, so the damage never reaches the real content.
        fs::copy(options.game.content, content.Path(), fs::copy_options::recursive);
        options.game.content = content.Path();
        // Seeds go round the eight scenes: 1 and 9 both play demo-range, and 8 plays level-6.
        options.game.scene = kScenes[GetParam() % std::size(kScenes)];
        options.game.screenSize = {160, 90};
        options.framesPerSecond = 30;
    }

    void Play() {
        Launch();
        for (const char* command :
             {"enter", "ads watch", "tap btnGotIt", "wait 1", "tap btnPlay", "autoplay on", "wait 8"}) {
            // Answers are ignored, since broken content may make any of these commands fail.
            driver->Execute(command);
        }
    }

    std::set<fs::path> FilesThatThePlayReads() {
        // The watch has to exist before the game starts, or the first files opened would be
        // missed. Its events wait until they are read after the game has quit.
        FolderWatch watch(content.Path(), IN_OPEN);
        Play();
        Quit();
        std::set<fs::path> files;
        while (const auto file = watch.Next()) files.insert(*file);
        return files;
    }

    /// Sounds are only made for a loudspeaker.
    static void SynthesiseSounds(const std::string& library) {
        for (const std::string& path : Content::Current().List()) {
            if (path.starts_with(library)) Synthesise(Content::Current().Load<AudioClip>(path));
        }
    }

    /// Runs in a process of its own, and ends it.
    [[noreturn]] void PlayAndExit(const fs::path& damagedFile) {
        // If the time runs out, the signal ends the process, so a hang is seen as something other
        // than exit code 0.
        alarm(kSecondsToAHang);
        try {
            Play();
            driver->Execute("screenshot " + profile / "picture.png");
            // A damaged sounds/x.json becomes "sounds/x", and then every clip whose path starts
            // with "sounds/x/" is synthesised.
            const std::string path = damagedFile.lexically_relative(content.Path()).replace_extension();
            if (path.starts_with("sounds/")) SynthesiseSounds(path + '/');
        } catch (const ContentError&) {
        }
        // `_Exit` runs no destructors, so the game is shut down by hand first. A crash while
        // shutting down therefore counts as well.
        driver.reset();
        std::_Exit(0);
    }

    playtest::TemporaryFolder content;
};

TEST_P(ContentFuzz, NeverCrashesOrHangsTheGame) {
    // Only files that the scene opens are worth damaging. The set is sorted, so a seed picks the
    // same file again as long as the same files are read.
    const std::set<fs::path> files = FilesThatThePlayReads();
    for (int i = 0; i < kCases; ++i) {
        const fs::path& file = AnyOf(files, dice);
        const std::string text = *ReadFile(file);
        // JSON is damaged by value seven times in eight, and otherwise byte by byte like the other
        // files.
        const bool byValue = file.extension() == ".json" && dice.Range(0, 8) > 0;
        const Damage damage = byValue ? DamageValues(text, 1, dice) : DamageBytes(text, dice);
        Write(file, damage.text);
        // The play runs in a child process, so a crash there fails this case without ending the
        // test.
        EXPECT_EXIT(PlayAndExit(file), testing::ExitedWithCode(0), "")
            << options.game.scene << " with " << file.lexically_relative(content.Path()) << ": " << damage.summary;
        // Put back at once, so that each case has a single damaged file and its message names the
        // one to blame.
        Write(file, text);
    }
}
SOAK_SEEDS(ContentFuzz, 1, 100);

}  // namespace
}  // namespace test
