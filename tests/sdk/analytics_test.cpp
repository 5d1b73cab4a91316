/*
 * Checks what analytics counts and logs, and how remote configuration feeds it. The tests write
 * stored counters or the configuration file first and then boot, to see what a start makes of
 * them. A milestone is logged once when its counter passes a threshold, and the reward, level and
 * session counters then turn negative to mark it as done.
 */
#include "sdk/analytics/analytics.h"

#include <filesystem>

#include "engine/core/device.h"
#include "engine/storage/preferences.h"
#include "platform/services/event_journal.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/analytics/analytics_data_handler.h"
#include "sdk/analytics/milestone_trackers.h"
#include "sdk/config/remote_config.h"
#include "support/services_test.h"

namespace {

using namespace engine;
using namespace Quorvel;
using testing::ElementsAre;
using testing::IsEmpty;

class AnalyticsTest : public test::ServicesTest {
protected:
    AnalyticsTest() { Preferences::Current().SetInt("NoAds", 1); }

    static RemoteConfig& Config() { return RemoteConfig::Instance(); }
};

TEST_F(AnalyticsTest, RemoteValuesCountOnceActivatedAndFallBackToTheDefaults) {
    WriteProfileFile("remote-config.json",
                     R"({"ad_break_on": true, "count": 4, "broken": "abc", "remote_interstitial_capping": 12.5})");
    // Asking for a value also registers its default: "registered" gets 7 here, and the later call
    // that offers 9 still receives 7.
    EXPECT_EQ(Config().GetIntConfig("registered", 7), 7);
    EXPECT_EQ(Config().GetIntConfig("count", 1), 1);
    int seenWhenAnnounced = 0;
    Config().DataAvailabled.Add(this, [&] { seenWhenAnnounced = Config().GetIntConfig("count", 2); });
    Analytics::Instance();
    Step(5);

    // The announcement comes before the remote values are in force. The handler offers 2 and gets
    // 1, the default registered above, not the 4 from the file.
    EXPECT_EQ(seenWhenAnnounced, 1);
    EXPECT_EQ(Config().GetIntConfig("count", 1), 4);
    EXPECT_TRUE(Config().GetBoolConfig("ad_break_on", false));
    EXPECT_EQ(Config().GetIntConfig("broken", 3), 3);
    EXPECT_EQ(Config().GetIntConfig("registered", 9), 7);
    EXPECT_EQ(Config().GetStringConfig("unknown", "none"), "none");

    Reboot();
    EXPECT_NEAR(AdManager::Instance()->GetCappedTime(), 12.5f, 0.2f);

    // Text that breaks off is logged, and the configuration still counts as available, but with
    // the defaults: the cap goes from 12.5 back to 35 seconds.
    WriteProfileFile("remote-config.json", R"({"ad_break_on": tru)");
    Reboot();
    EXPECT_TRUE(Logged("remote-config.json"));
    EXPECT_TRUE(Config().IsDataAvailable());
    EXPECT_FALSE(Config().GetBoolConfig("ad_break_on", false));
    EXPECT_NEAR(AdManager::Instance()->GetCappedTime(), 35, 0.2f);
}

TEST_F(AnalyticsTest, AnAdMilestoneIsLoggedOnceWhenItsThresholdIsPassed) {
    Reboot();
    const auto close = [](AdType type, int times) {
        for (int i = 0; i < times; ++i) AdManager::Instance()->OnClosed.Raise(type);
    };
    close(AdType::VideoReward, 6);
    close(AdType::Interstitial, 8);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    // Six and eight closes only reached the thresholds. The seventh video passes the first one and
    // sets its counter to -1, so the nine after it log nothing more.
    close(AdType::VideoReward, 10);
    close(AdType::Interstitial, 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("rv_reach_6_show", "inter_reach_8_show"));
    EXPECT_EQ(Preferences::Current().GetInt("quorvel_analytic_reward_count"), -1);
}

TEST_F(AnalyticsTest, ChecksWaitForRemoteDataAndANegativeThresholdIsOff) {
    for (int i = 0; i < 5; ++i) AnalyticsLevelTracker::TrackNewLevel();
    EXPECT_THAT(TakeEvents(), IsEmpty());
    WriteProfileFile("remote-config.json", R"({"remote_rv_reach_n_show": -1})");
    Analytics::Instance();
    Step(5);
    // All five levels were counted before the remote data came. The check then finds 5 past the
    // threshold of 3 and logs a single event.
    EXPECT_THAT(TakeEvents(), ElementsAre("level_3_complete"));
    EXPECT_EQ(AnalyticsDataHandler::LevelCount(), -2);
    EXPECT_TRUE(AnalyticsLevelTracker::IsRecorded());

    AnalyticsDataHandler::SetRewardCount(50);
    Reboot();
    AdManager::Instance()->OnClosed.Raise(AdType::VideoReward);
    // With its threshold at -1 the reward counter just goes on from 50 to 51, and no event or mark
    // replaces it.
    EXPECT_EQ(AnalyticsDataHandler::RewardCount(), 51);
}

TEST_F(AnalyticsTest, OnlyTimeInTheForegroundCounts) {
    // Five seconds short of the threshold of 720. A round has 3 seconds in front and 10 in the
    // background, so the first ends at 718 and the second passes 720. If the background counted,
    // the first would already reach 728.
    AnalyticsDataHandler::SetSessionTime(715);
    Reboot();
    const auto playThenLeave = [this] {
        RunFor(3);
        Device::Current().SetInBackground(true);
        RunFor(10);
        Device::Current().SetInBackground(false);
    };
    playThenLeave();
    EXPECT_NEAR(AnalyticsDataHandler::SessionTime(), 718, 0.2f);
    playThenLeave();
    playThenLeave();
    EXPECT_THAT(TakeEvents(), ElementsAre("session_time_reach_720_seconds"));
    EXPECT_EQ(AnalyticsDataHandler::SessionTime(), -1);
}

TEST_F(AnalyticsTest, EachNewDayCountsOnceAndAnUnreadableOneIsToday) {
    Preferences::Current().SetString("quorvel_analytic_last_played_day", "the other day");
    for (int day = 0; day <= 3; ++day) {
        Reboot();
        // The second start on the same day must not raise the count.
        Reboot();
        EXPECT_EQ(AnalyticsDataHandler::DayCount(), day);
        wallClock->Advance(24 * 3600);
    }
    EXPECT_THAT(TakeEvents(), IsEmpty());
    // Day 3 only reached the threshold. The clock has moved on once more since, so this start
    // passes it.
    Reboot();
    EXPECT_THAT(TakeEvents(), ElementsAre("day_3_login"));
}

TEST_F(AnalyticsTest, TheJournalStaysBounded) {
    const std::string name(1000, 'x');
    for (int i = 0; i < 600; ++i) Analytics::Instance().LogEvent(name);
    for (const char* file : {"events.jsonl", "events.old.jsonl"}) {
        // The 600 names alone come to 600,000 bytes. file_size throws when a file does not exist,
        // so the test also needs the journal to have moved on to a second file.
        EXPECT_LE(std::filesystem::file_size(profile / file), platform::EventJournal::kMostBytes);
    }
}

}  // namespace
