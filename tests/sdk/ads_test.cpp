/*
 * Runs the ad manager against simulated ads whose mode decides whether they are skipped, fail, are
 * watched, do not load or wait to be closed by hand. Callbacks write their names into one list, so
 * the tests can compare their order as well as the events logged. RunFor, RunUntil and Step move
 * the game on, and the cap between interstitials and the waits between retries are measured
 * against that time.
 */
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/text.h"
#include "engine/widgets/widget_queries.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/ads_canvas.h"
#include "sdk/ads/second_network_controller.h"
#include "support/services_test.h"

namespace {

using namespace engine;
using namespace Quorvel;
using platform::AdMode;
using testing::Contains;
using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class AdsTest : public test::ServicesTest {
protected:
    AdsTest() {
        frameSeconds = 0.05f;
        BootToGame();
        // The connector gets the address of a member of this fixture, so the pointer is good only
        // as long as the fixture lives.
        QuorvelConnector::Current().LevelData = &level;
    }

    static AdManager& Ads() { return *AdManager::Instance(); }
    auto Note(std::string what) {
        // The text is captured by value, because an ad may call back long after Note has returned.
        return [this, what] { notes.push_back(what); };
    }
    // Leaves the list empty, so the next check sees only later callbacks.
    std::vector<std::string> TakeNotes() { return std::exchange(notes, {}); }

    RewardAdStatus Request(const std::string& placement) {
        return Ads().ShowAdsReward(this, Note(placement), placement, true);
    }
    bool Interstitial(const std::string& placement) {
        return Ads().ShowInterstitial(
            placement,
            {.owner = this, .onShowed = Note("showed"), .onClosed = Note("closed"), .onShowFailed = Note("failed")});
    }
    /// Uses up the loaded video, and keeps the next from loading.
    void RunOutOfVideos() {
        // With only interstitials active, no new video loads once the skipped request has used up
        // the old one, and later requests fall back on an interstitial. Skipping also keeps "last"
        // out of the notes.
        Named<IMediationManager>("Mediation").SetActiveAdType(AdType::Interstitial);
        SetAds(AdMode::Skip);
        Request("last");
        RunFor(1);
        TakeEvents();
    }

    AdsCanvas::LevelData level;
    std::vector<std::string> notes;
};

TEST_F(AdsTest, ARewardGoesOnceToTheRequestWhoseVideoEarnedIt) {
    for (const AdMode mode : {AdMode::Skip, AdMode::Fail}) {
        SetAds(mode);
        EXPECT_EQ(Request("unearned"), RewardAdStatus::ShowVideoReward);
        RunFor(4);
    }
    SetAds(AdMode::Manual);
    Request("earned");
    // This request comes before the first one's video has appeared. Its placement may turn up
    // neither in the notes nor in the events.
    Request("second tap");
    ASSERT_TRUE(AdAppears(AdFormat::Rewarded));
    RunFor(3.1f);
    CloseAd();

    EXPECT_EQ(ShownAd(), std::nullopt);
    EXPECT_THAT(notes, ElementsAre("earned"));
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Monetize_no_reward", R"(rewarded_video_show {"level":1,"placement":"earned"})"));
    EXPECT_THAT(ProfileFileText("events.jsonl"),
                HasSubstr(R"("name":"ad_impression_vantor_mediation","params":{"ad_platform":"vantor","ad_source":)"));
    EXPECT_THAT(ProfileFileText("events.jsonl"),
                HasSubstr(R"("attribution","name":"rewarded_video_show","params":{})"));
    EXPECT_THAT(ProfileFileText("events.jsonl"), Not(HasSubstr("ecpm_payload")));
}

TEST_F(AdsTest, ABackupInterstitialPaysAfterItsCloseButNotWhenItFails) {
    RunOutOfVideos();
    SetAds(AdMode::Fail);
    EXPECT_EQ(Request("failed"), RewardAdStatus::ShowInterstitialReward);
    // The 35 seconds between interstitials have to pass before the plain one may show.
    RunFor(36);
    SetAds(AdMode::Watch);
    // If the failed request were still pending, this interstitial would pay it on closing.
    EXPECT_TRUE(Ads().ShowInterstitial("plain"));
    RunFor(2);
    EXPECT_THAT(notes, IsEmpty());

    Ads().OnClosed.Add(this, Note("closed"));
    // A backup for a reward is not held back by the cap: it shows two seconds after the plain
    // interstitial.
    EXPECT_EQ(Request("backup"), RewardAdStatus::ShowInterstitialReward);
    RunFor(2);
    EXPECT_THAT(notes, ElementsAre("closed", "backup"));
}

TEST_F(AdsTest, ARequestThatFindsNothingSaysWhy) {
    SetAds(AdMode::Empty);
    EXPECT_FALSE(Interstitial("victory"));
    // A refused interstitial reports failed and then closed before ShowInterstitial returns, so a
    // caller that waits for onClosed still goes on.
    EXPECT_THAT(TakeNotes(), ElementsAre("failed", "closed"));
    EXPECT_THAT(TakeEvents(), ElementsAre("Monetize_no_interstitial"));
    EXPECT_FALSE(Named("NoVideoNotice").IsActiveSelf());

    EXPECT_EQ(Request("gift"), RewardAdStatus::NoVideoNoInterstitialReward);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Monetize_no_reward", "Monetize_no_interstitial", "Monetize_no_reward_no_interstitial"));
    RunFor(0.5f);
    EXPECT_THAT(VisibleTexts(), Contains("No video"));
    Tap("btnClose");
    RunFor(0.5f);
    EXPECT_FALSE(Named("NoVideoNotice").IsActiveSelf());

    services->SetOnline(false);
    EXPECT_EQ(Request("gift"), RewardAdStatus::NoInternet);
    EXPECT_THAT(TakeEvents(), ElementsAre("Monetize_reward_no_internet", "Monetize_interstitial_no_internet"));
    EXPECT_EQ(Time::EffectiveScale(), 0);
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(AdsTest, AnInterstitialIsCappedAndAFailedOneIsNeverLogged) {
    // The cap also counts from the start of the game, so even the first request is refused until
    // 35 seconds are over.
    EXPECT_FALSE(Interstitial("early"));
    EXPECT_THAT(TakeNotes(), ElementsAre("failed", "closed"));
    RunFor(35);

    // Counted before both requests and again at the end: a failed or closed ad has to take its
    // handlers with it, or they would pile up with each ad.
    const int handlers = EventBase::HandlerCount();
    SetAds(AdMode::Fail);
    EXPECT_TRUE(Interstitial("broken"));
    RunFor(1);
    // An ad that was accepted and then broke reports failed alone, without the closed that follows
    // a refusal.
    EXPECT_THAT(TakeNotes(), ElementsAre("failed"));

    SetAds(AdMode::Manual);
    EXPECT_TRUE(Interstitial("victory"));
    Step(2);
    // The curtain is up before the ad itself appears and has to be gone once the ad is closed.
    EXPECT_TRUE(Named("AdCurtain").IsActiveSelf());
    ASSERT_TRUE(AdAppears(AdFormat::Interstitial));
    CloseAd();
    EXPECT_FALSE(Named("AdCurtain").IsActiveSelf());
    EXPECT_THAT(TakeNotes(), ElementsAre("showed", "closed"));
    EXPECT_THAT(TakeEvents(), ElementsAre(R"(interstitial_show {"level":1,"placement":"victory"})"));
    EXPECT_NEAR(Ads().GetCappedTime(), 35, 0.5f);
    EXPECT_LE(EventBase::HandlerCount(), handlers);
}

TEST_F(AdsTest, WithAdsOffAnInterstitialIsWaivedButComingBackStillShowsAnAppOpenAd) {
    EXPECT_THAT(VisibleTexts(), Contains("Stand-in banner"));
    Ads().SetNoAds();
    // Waived counts as shown: both callbacks come at once, and the time of the last interstitial
    // moves to now.
    EXPECT_TRUE(Interstitial("victory"));
    EXPECT_THAT(notes, ElementsAre("showed", "closed"));
    EXPECT_EQ(Ads().LastInterstitialTime, Time::Now());
    RunFor(1);
    EXPECT_THAT(VisibleTexts(), IsEmpty());

    Device::Current().SetInBackground(true);
    Device::Current().SetInBackground(false);
    EXPECT_TRUE(AdAppears(AdFormat::AppOpen));
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreSlowly) {
    std::vector<float> waits;
    float last = Time::Now();
    // std::exchange returns the time of the previous failure and stores the present one, so each
    // entry is the gap between two failures.
    Ads().OnFailedToLoad.Add(this, [&] { waits.push_back(Time::Now() - std::exchange(last, Time::Now())); });
    SetAds(AdMode::Empty);
    Ads().IsRewardReady();
    // The waits double from 2 seconds and stay at 64. Together they make 2 + 4 + 8 + 16 + 32 + 64
    // + 64 = 190 seconds, which fits into the 200 allowed.
    ASSERT_TRUE(RunUntil([&] { return waits.size() == 8; }, 200));
    const auto about = [](float seconds) { return FloatNear(seconds, 0.2f); };
    EXPECT_THAT(waits, ElementsAre(about(0), about(2), about(4), about(8), about(16), about(32), about(64), about(64)));
}

TEST_F(AdsTest, TheSecondNetworksAppOpenAdPaysReloadsAndExpires) {
    SecondNetworkController second(Ads());
    // The ad types are flags. Without AppOpen among them, LoadAppOpen leaves nothing loaded.
    second.SetActiveAdType(AdType::Banner);
    second.LoadAppOpen();
    Step(2);
    EXPECT_FALSE(second.IsAppOpenLoaded());

    second.SetActiveAdType(AdType::Banner | AdType::AppOpen);
    second.LoadAppOpen();
    Step(2);
    second.ShowAppOpen();
    ASSERT_TRUE(AdAppears(AdFormat::AppOpen));
    CloseAd();
    EXPECT_THAT(ProfileFileText("events.jsonl"), HasSubstr(R"("appopenads","mediation_network":1,)"));
    // The next ad is loaded after the close without another LoadAppOpen. It goes stale by the wall
    // clock, and four hours later it no longer counts as loaded.
    EXPECT_TRUE(second.IsAppOpenLoaded());
    wallClock->Advance(4 * 3600);
    EXPECT_FALSE(second.IsAppOpenLoaded());
}

TEST_F(AdsTest, TheTestPanelSwitchesBannersAndStartingAgainDoublesNoNotice) {
    Device::Current().SetScreenSize({1080, 1920});
    Scenes::Current().LoadNow("demo-ads");
    RunFor(1);
    for (const bool collapsible : {true, false}) {
        Tap("btnBanner");
        Step(2);
        // The bool compares as 1 or 0, so the collapsible banner shows once and then not at all.
        // Whole texts are compared, so its longer name does not add to the count of the plain one.
        EXPECT_EQ(std::ranges::count(VisibleTexts(), "Collapsible stand-in banner"), collapsible);
        EXPECT_EQ(std::ranges::count(VisibleTexts(), "Stand-in banner"), 1);
    }

    SetAds(AdMode::Watch);
    Tap("btnRewarded");
    RunFor(4);
    Tap("btnInterstitial");
    // The newest line stands first: the refused interstitial gave failed, then closed, then the
    // message about the cap, and the reward before it comes last.
    EXPECT_THAT(
        Named<Text>("Lines").GetText(),
        testing::ContainsRegex("^Interstitial is capped, 3[34].* seconds remaining\n----\n"
                               "Interstitial closed event\n----\nInterstitial show failed event\n----\nRewarded at "));
    // A handler added twice would write this line twice for the one video.
    EXPECT_EQ(std::ranges::count_if(log, [](const auto& line) { return line.ends_with("VideoReward is closed"); }), 1);
}

}  // namespace
