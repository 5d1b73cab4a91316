/*
 * Boots the whole game against simulated services and follows it from the splash to play. Consent,
 * ads, the network and stored preferences decide how long the splash stays and what covers it, so
 * each test sets these first, reboots, and then measures in simulated seconds. Files and
 * preferences of the profile outlive a reboot, which is how the tests tell a stored answer from
 * one that is only remembered. The last tests cover the offline notice and the scheduled
 * reminders.
 */
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/services/service.h"
#include "engine/storage/preferences.h"
#include "engine/widgets/image.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/mediation_ids.h"
#include "support/services_test.h"

namespace {

using namespace engine;
using platform::AdMode;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StartUpTest : public test::ServicesTest {
protected:
    // Returns as soon as the splash has gone, so it may use up less than `seconds`. A true result
    // means within that time, not exactly at its end.
    bool ReachesTheGame(float seconds) {
        return RunUntil([this] { return SplashIsGone(); }, seconds);
    }
};

TEST_F(StartUpTest, TheFirstStartAsksForConsentAndShowsAnAdAndTheSecondDoesNotAsk) {
    Reboot();
    RunFor(0.5f);
    EXPECT_THAT(Pressable(), ElementsAre("btnRefuse", "btnAccept"));
    Tap("btnAccept");
    ASSERT_TRUE(AdAppears(AdFormat::AppOpen));
    // Ten seconds is longer than the splash lasts in the other tests, so only the open ad can be
    // holding it.
    RunFor(10);
    EXPECT_FALSE(SplashIsGone()) << "the game stands still under an ad";
    CloseAd();
    EXPECT_TRUE(ReachesTheGame(0.5f)) << "it does not wait for the bar";
    EXPECT_EQ(Preferences::Current().GetInt("gdpr_consent", -1), 1);
    EXPECT_FALSE(Logged(Quorvel::MediationIds::SdkKey()));

    // Nothing is tapped after this restart: the ad can only appear if the stored consent was read.
    Reboot();
    EXPECT_FALSE(services->IsAskingForConsent());
    EXPECT_TRUE(AdAppears(AdFormat::AppOpen));
}

TEST_F(StartUpTest, ARefusalIsStoredAndPassedOnAndOutlastsARestart) {
    Reboot();
    RunFor(6);
    EXPECT_TRUE(SplashIsGone()) << "the bar does not wait for the answer";
    Tap("btnRefuse");
    EXPECT_FALSE(AdAppears(AdFormat::AppOpen)) << "it is too late for the splash's ad";
    // The first pass checks the answer just given, the second what the restarted game made of the
    // stored one.
    for (int run = 0; run < 2; ++run) {
        EXPECT_EQ(Preferences::Current().GetInt("gdpr_consent", -1), 0);
        // An optional holding false differs from an empty one: the network must have been told of
        // the refusal, not merely left without an answer.
        EXPECT_EQ(Service<IMediationNetwork>().UserConsent(), std::optional(false));
        Reboot();
    }
}

TEST_F(StartUpTest, TheGameIsReachedWhenNoAdFillsOrDisplaysOrAdsAreOff) {
    WriteProfileFile("consent.json", R"({"given": true})");
    for (const AdMode mode : {AdMode::Empty, AdMode::Fail}) {
        Reboot();
        SetAds(mode);
        // Together the two limits place the end of the splash between 4.5 and 6 seconds after the
        // start.
        EXPECT_FALSE(ReachesTheGame(4.5f));
        EXPECT_TRUE(ReachesTheGame(1.5f));
    }

    // With the consent cleared, only the bought-off ads can explain why no question is asked.
    WriteProfileFile("consent.json", "{}");
    Preferences::Current().SetInt("NoAds", 1);
    Reboot();
    EXPECT_TRUE(ReachesTheGame(6));
    EXPECT_FALSE(services->IsAskingForConsent());
    EXPECT_FALSE(Quorvel::AdManager::Instance()->ShowBanner());
    EXPECT_EQ(Quorvel::AdManager::Instance()->ShowAdsReward(this, {}, "gift", true),
              Quorvel::RewardAdStatus::NoVideoNoInterstitialReward);
    // Coming back from the background must not bring up an app-open ad either.
    Device::Current().SetInBackground(true);
    Device::Current().SetInBackground(false);
    EXPECT_FALSE(AdAppears(AdFormat::AppOpen));
}

TEST_F(StartUpTest, TheBarWaitsWhileOffline) {
    services->SetOnline(false);
    Preferences::Current().SetInt("NoAds", 1);
    Scenes::Current().LoadNow("boot");
    RunFor(8);
    // Eight seconds would have filled the bar online, so a fill of 0 shows that it never started.
    EXPECT_EQ(Named<Image>("Fill").Fill(), 0);
    EXPECT_TRUE(Named("OfflineNotice").IsActiveSelf());

    services->SetOnline(true);
    EXPECT_TRUE(ReachesTheGame(7));
}

TEST_F(StartUpTest, GoingOfflineFreezesTheGameUnderANoticeAndLeavesItsOwnTimeScaleAlone) {
    BootToGame();
    BuildCanvas(R"([{"name": "btnUnder", "template": "ui/button/green"}])");
    Time::SetScale(0.1f);
    services->SetOnline(false);
    RunFor(5.5f);
    EXPECT_EQ(Time::EffectiveScale(), 0);
    EXPECT_THAT(Pressable(), IsEmpty());

    // The game changes its own scale while frozen. That must not thaw it now, yet the new value
    // has to be in force once the notice goes.
    Time::SetScale(1);
    // Neither a tap nor Escape may dismiss the notice.
    Tap(Vec2(10, 500));
    HitKey("Escape");
    RunFor(1);
    EXPECT_EQ(Time::EffectiveScale(), 0);
    EXPECT_TRUE(Named("OfflineNotice").IsActiveSelf());

    services->SetOnline(true);
    RunFor(1.5f);
    EXPECT_EQ(Time::EffectiveScale(), 1);
    EXPECT_THAT(Pressable(), ElementsAre("btnUnder"));
}

TEST_F(StartUpTest, RemindersAreReplacedAtEachStartAndOneWithoutTextIsSkipped) {
    const auto pending = [this] { return Data::Parse(ProfileFileText("notifications.json"), "notifications.json"); };
    // The clock moves on by these hours before each start, and the list must still hold two
    // entries, not four or six.
    for (const int hours : {0, 1, 100}) {
        wallClock->Advance(hours * 3600);
        Reboot();
        const auto list = pending();
        ASSERT_EQ(list->Items().size(), 2u);
        EXPECT_EQ(ParseDateTime(list->Items()[0]["fireTime"].Text()), LocalNow() + std::chrono::hours(24));
        // The sum is 43 hours and 30 minutes after today's midnight, which is 19:30 tomorrow
        // whatever the hour of the start.
        EXPECT_EQ(ParseDateTime(list->Items()[1]["fireTime"].Text()),
                  Midnight(LocalNow()) + std::chrono::minutes((24 + 19) * 60 + 30));
    }

    Build(R"({"Quorvel.NotificationManager": {"notifications": [
        {"id": 1}, {"id": 2, "data": [{"title": "Mute"}]}, {"id": 3, "data": [{"contents": ["Hello"]}]}]}})");
    Step();
    EXPECT_TRUE(Logged("skipped"));
    // Of the three new entries only the one with contents is added to the two already pending.
    EXPECT_EQ(pending()->Items().size(), 3u);
    EXPECT_THAT(ProfileFileText("notifications.json"), HasSubstr("Hello"));
}

}  // namespace
