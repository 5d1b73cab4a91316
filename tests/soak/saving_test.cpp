/*
 * Checks that progress outlives a kill in the middle of a save, a full disk and a read-only
 * folder, and that a second copy of the game is turned away. Killing records the progress after
 * each purchase in this process, lets a child repeat the same script, kills it at a random step
 * and looks up in the record what the next start finds. BadProfile creates an object that causes
 * trouble for as long as it lives, and looks at the game both during and after it.
 */
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <csignal>
#include <thread>

#include "gameplay/progress/player_data.h"
#include "soak/folder_watch.h"
#include "soak/playtest_process.h"
#include "soak/soak_test.h"

namespace test {
namespace {

using namespace engine;
using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;
namespace fs = std::filesystem;

constexpr int kRiches = 100'000;

/// A rich player on the way to the shop.
class Saving : public SoakTest {
protected:
    // The test of kills also uses the length of this list, to tell the answers to purchases from
    // those before them.
    static constexpr const char* kWayToTheShop[] = {"enter", "wait 1", "tap btnShop", "wait 1"};

    Saving() { StoreProgress(2, kRiches); }

    void GoShopping() {
        Launch();
        for (const char* command : kWayToTheShop) Do("{}", command);
    }

    /// The running game's preferences, less those that the services keep.
    Json Progress() {
        Json progress;
        const Json prefs = Do("prefs")["prefs"];
        for (const auto& [key, value] : prefs.items()) {
            if (!key.starts_with("quorvel") && !key.starts_with("gdpr")) progress[key] = value;
        }
        return progress;
    }
};

class Killing : public Saving {
protected:
    static constexpr int kPurchases = 8;
    static constexpr int kKills = 5;
};

TEST_P(Killing, TheNextStartHasAWholePurchaseOrNoneOfIt) {
    std::string script;
    for (const char* command : kWayToTheShop) script += Format("{}\n", command);
    GoShopping();
    // Each purchase is one command and one write; these are the only states that a player may ever find.
    std::vector<Json> whole{Progress()};
    for (int i = 0; i < kPurchases; ++i) {
        const std::string purchase = Format("tap buy {}", i % 4);
        Do("{}", purchase);
        script += purchase + '\n';
        whole.push_back(Progress());
        // Neighbouring states have to differ, or the comparison after a kill could not tell a
        // purchase from none.
        ASSERT_LT(whole[i + 1]["Coin"], whole[i]["Coin"]);
    }
    // Leaves the child something to do after the last purchase, so that the script does not run
    // out before the kill.
    script += "wait 1000\n";

    for (int kill = 0; kill < kKills; ++kill) {
        // The game launched in the round before still holds the profile, and the child would be
        // refused. Every round then starts again from the same single file.
        Quit();
        for (const auto& file : fs::directory_iterator(profile.Path())) fs::remove(file);
        StoreProgress(2, kRiches);

        // Made after StoreProgress, whose own write must not count, and before the child, whose
        // first events must not be missed.
        FolderWatch watch(profile.Path(), IN_CREATE | IN_MODIFY | IN_MOVED_TO);
        PlaytestProcess game(profile.Path(), options.game.seed, script);
        // A save makes, fills and renames two files. This stops at any of those steps, of any purchase.
        for (int steps = dice.Range(1, 6 * kPurchases); steps > 0;) {
            const auto file = watch.Next(60s);
            ASSERT_TRUE(file) << game.Log();
            // Takes off 1 for a file whose name starts with "prefs" and 0 for any other, so other
            // files in the profile do not count as steps.
            steps -= file->filename().string().starts_with("prefs");
        }
        // Up to 199 microseconds more, so that the kill can also fall between two steps.
        std::this_thread::sleep_for(dice.Range(0, 200) * 1us);
        game.Kill();

        // With 7 answers, 4 belong to the way to the shop and 3 to purchases. A kill before the
        // shop would give a negative number, hence the 0.
        const int paid = std::max<int>(std::ssize(game.Answers()) - std::ssize(kWayToTheShop), 0);
        Launch();
        // The child may die after a save but before its answer, so 3 paid purchases allow state 3
        // or 4. After all 8, both indexes stop at 8.
        EXPECT_THAT(Progress(), testing::AnyOf(testing::Eq(whole.at(std::min(paid, kPurchases))),
                                               testing::Eq(whole.at(std::min(paid + 1, kPurchases)))));
        EXPECT_FALSE(fs::exists(profile / "prefs.json.damaged"));
    }
}
SOAK_SEEDS(Killing, 1, 40);

/// No file can grow while this lives.
class FullDisk {
public:
    // The unused path lets both kinds of trouble be created by the same call.
    explicit FullDisk(const std::string&) {
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops. The hard one stays, so that the destructor may raise the soft
        // one again without special rights.
        const rlimit nothing{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    // By default this signal ends the process; ignored, it leaves the write to fail with an error.
    // As a member initializer, this takes effect before the constructor lowers the limit.
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// Nothing can be made in the folder while this lives, not even by root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::string path) : path(std::move(path)) {
        fs::permissions(this->path, fs::perms::owner_write, fs::perm_options::remove);
        // Root's override capability ignores permission bits, so removing the write bit alone
        // would not stop root.
        AllowOverride(false);
    }
    ~ReadOnlyFolder() {
        AllowOverride(true);
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    }

private:
    static void AllowOverride(bool allowed) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3};
        __user_cap_data_struct rights[2]{};
        syscall(SYS_capget, &header, rights);
        // Only the effective set changes. The capability stays in the permitted set, from which
        // the destructor can take it back.
        rights[0].effective = rights[0].permitted & ~(allowed ? 0 : CAP_TO_MASK(CAP_DAC_OVERRIDE));
        syscall(SYS_capset, &header, rights);
    }

    std::string path;
};

class BadProfile : public Saving {
protected:
    template <class Trouble>
    void PlaysOnAndSavesAfterwards(std::string_view problem) {
        const auto oldFile = ReadFile(profile / "prefs.json");
        // Starts before the launch, so the game meets the trouble from its first save on.
        std::optional<Trouble> trouble(profile.Path());
        GoShopping();
        Do("tap buy 1");
        Do("wait 3");
        const Json bought = Progress();
        // The file and the texts are read before the trouble ends, because the game saves and
        // takes its message down soon afterwards.
        const auto fileMeanwhile = ReadFile(profile / "prefs.json");
        const std::string onScreen = Do("texts")["texts"].dump();
        trouble.reset();

        EXPECT_LT(bought["Coin"], kRiches);
        EXPECT_EQ(fileMeanwhile, oldFile);
        EXPECT_THAT(Complaints(), HasSubstr("Progress is not saved"));
        EXPECT_THAT(onScreen, HasSubstr(Format("Progress is not being saved: {}.", problem)));
        // No further purchase is made: the game has to save the earlier one by itself within this
        // time.
        Do("wait 3");
        EXPECT_EQ(Json::parse(*ReadFile(profile / "prefs.json"))["Coin"], bought["Coin"]);
        EXPECT_THAT(Do("texts")["texts"].dump(), Not(HasSubstr("Progress is not being saved")));
    }
};

TEST_P(BadProfile, AFullDiskKeepsTheOldFileSaysSoAndPlayGoesOn) {
    PlaysOnAndSavesAfterwards<FullDisk>("the disk is full");
}

TEST_P(BadProfile, AReadOnlyFolderKeepsTheOldFileSaysSoAndPlayGoesOn) {
    PlaysOnAndSavesAfterwards<ReadOnlyFolder>("the profile folder cannot be written to");
}

TEST_P(BadProfile, ASecondCopyOfTheGameIsRefused) {
    Launch();
    // The first copy is still running in this process, on the same profile.
    PlaytestProcess second(profile.Path(), 1, "enter\n");
    EXPECT_EQ(second.Wait(), 2);
    EXPECT_THAT(second.Log(), HasSubstr("another copy of the game"));
}
// Nothing in these tests draws from `dice`, so one seed is enough.
INSTANTIATE_TEST_SUITE_P(Short, BadProfile, testing::Values(0));

}  // namespace
}  // namespace test
