/*
 * Plays the ad break from its countdown to the reward, and interrupts it at awkward moments. The
 * alert counts down and opens the popup, whose reel decides the weapon to be claimed. After each
 * interruption the tests look for leftovers: pressable widgets, texts, a second reward, an ad or a
 * wrong time scale.
 */
#include "engine/widgets/widget_queries.h"
#include "support/arena_test.h"
#include "ui/meta/ad_break/ads_alert.h"

namespace test {
namespace {

using namespace engine;
using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class AdBreak : public ArenaTest {
protected:
    AdBreak() {
        Place("screens/ad-break");
        RunFor(0.5f);
        alert = Tidewrack::AdsAlert::Instance();
        popup = Named<Tidewrack::AdsPopupIngame>("Break");
    }

    Ref<Tidewrack::AdsAlert> alert;
    Ref<Tidewrack::AdsPopupIngame> popup;
};

TEST_F(AdBreak, StoppedAtAnyMomentItLeavesNothingBehindAndCanComeAgain) {
    // The popup opens at about 5.5 s, so these stop the countdown midway, just before its end,
    // just after the popup has opened, and later on.
    for (const float seconds : {2.0f, 5.3f, 5.8f, 8.0f}) {
        SCOPED_TRACE(seconds);
        alert->ShowAds();
        RunFor(1.5f);
        EXPECT_THAT(VisibleTexts(), Contains("Breaktime in \n4s"));
        RunFor(seconds - 1.5f);
        EXPECT_EQ(popup->IsOpened(), seconds > 5.5f);
        alert->ForceStopAlertShowAds();
        // Long enough for a countdown that had not been stopped to open the popup.
        RunFor(4);
        EXPECT_FALSE(alert->IsRunning());
        EXPECT_THAT(Pressable(), IsEmpty());
        EXPECT_THAT(VisibleTexts(), Not(Contains("Break time!")));
    }
}

TEST_F(AdBreak, AClaimWaitsForTheReelAndThenRulesOutTheInterstitial) {
    RunFor(40);  // Interstitials are capped at first.
    popup->Open();
    RunFor(0.7f);
    Tap("btnReward");
    RunFor(1);
    // The first tap came while the reel was still turning and must give nothing.
    EXPECT_FALSE(player->GetInventory()->HasWeapon());

    Tap("btnReward");
    // Declining right after the claim would otherwise be the way to an interstitial.
    popup->OnClickBtnNothanks();
    RunFor(1);
    EXPECT_EQ(player->GetInventory()->GetEquipped()->GetName(), TextOf("Winner"));
    EXPECT_EQ(ShownAd(), std::nullopt);
}

TEST_F(AdBreak, ASecondTapWhileItShrinksGivesNothingMoreAndLeavesThePauseMenusPause) {
    Place("flow/game-manager");
    Raise("pause");  // The pause menu, which the break can open over.
    popup->Open();
    RunFor(1.5f);
    Tap("btnReward");
    RunFor(0.1f);
    // The buttons must still take taps while the popup shrinks, or the second tap would prove
    // nothing.
    ASSERT_THAT(Pressable(), Contains("btnNo"));
    Tap("btnReward");
    Tap("btnNo");
    RunFor(1);
    EXPECT_EQ(player->GetInventory()->Weapons().size(), 1u);
    // The popup is gone, but the pause menu still holds the game.
    EXPECT_EQ(Time::Scale(), 0);
    Raise("resume");
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace test
