/*
 * Drives the demo screens by taps and checks what the player sees and receives. The scene is
 * launched once in the constructor, so each test starts from the same idle state; it finds or
 * opens its screen, taps through it and compares callbacks, labels and the time scale. Waits
 * between the taps let the opening and sliding animations run.
 */
#include <gmock/gmock.h>

#include "support/play_test.h"
#include "ui/meta/gun_selector/ui_gun_selector.h"
#include "ui/meta/offers/ui_weapon_ad_popup.h"

namespace test {
namespace {

using namespace engine;
using testing::Contains;

class DemoScreens : public PlayTest, public Tracked {
protected:
    DemoScreens() {
        options.game.scene = "demo-screens";
        Launch();
        Do("enter");
        Do("ads watch");
    }
};

TEST_F(DemoScreens, TheSelectionScreenBrowsesInACircleAndGivesWhatItShows) {
    // The screen is looked up before it is opened, so inactive objects have to be included.
    auto& screen = *FindFirst<UIGunSelector>(Inactive::Include);
    std::string taken;
    screen.OnGet.Add(this, [&](const kit::WeaponBehaviour& weapon) { taken = weapon.GetName(); });
    Tap("btnSelection");
    Do("wait 0.5");
    Tap("btnPrevious");
    Do("wait 0.5");
    Tap("btnNext");
    Tap("btnPrevious");  // The rifle is called back while it is leaving.
    Do("wait 1.5");
    // After the interrupted slide exactly one model may remain active, and it has to be the
    // current one.
    EXPECT_EQ(FindAll<UIGunModel>(), std::vector{&screen.CurrentGunModel()});

    float filled = 0;
    for (const UIGunStats* bar : FindAll<UIGunStats>()) {
        if (bar->GetObject().Name() != "Rate") continue;
        const auto& span = RectOf(*bar->GetTransform().Find("Trough/Span"));
        // The bar's fill is the width of the inner child as a share of its span; the rifle's rate
        // fills five sixths.
        filled = RectOf(span.Child(0)).Size().x / span.Size().x;
    }
    EXPECT_NEAR(filled, 5.0 / 6, 0.01);

    Tap("btnGet");
    // Closing takes some frames, and the camera is checked after that.
    ASSERT_TRUE(WaitUntil([&] { return screen.IsOpened() == false; }));
    EXPECT_EQ(taken, "Rifle");
    EXPECT_FALSE(screen.Camera().IsActiveAndEnabled());
}

TEST_F(DemoScreens, TheVideoPopupStopsTimeAndRewardsItsLastCaller) {
    auto& popup = *FindFirst<UIWeaponAdPopup>(Inactive::Include);
    const auto& weapon = *FindFirst<WeaponBattleRoyale>(Inactive::Include);
    std::string rewarded;
    popup.OpenForWeapon(weapon, [&] { rewarded += "first"; });
    // The second call replaces the first caller's reward, so the single tap below pays out
    // "second" alone.
    popup.OpenForWeapon(weapon, [&] { rewarded += "second"; });
    Tap("btnVideo");
    Do("wait 0.5");
    // Time stands still while the popup is up and must run again once it has closed.
    EXPECT_EQ(State()["timeScale"], 0);
    Tap("btnReward");
    ASSERT_TRUE(WaitUntil([&] { return popup.IsOpened() == false; }));
    EXPECT_EQ(rewarded, "second");
    EXPECT_EQ(State()["timeScale"], 1);
}

TEST_F(DemoScreens, TheFreeUpgradeRisesToItsMaximum) {
    Tap("btnFreeUpgrade");
    Do("wait 0.5");
    // Before any purchase the label carries no number.
    EXPECT_THAT(Do("texts")["texts"], Contains("Lv. "));
    // Six taps are more than the upgrade can take: the label stops at level 4.
    for (int i = 0; i < 6; ++i) Tap("btnBuy");
    EXPECT_THAT(Do("texts")["texts"], Contains("Lv. 4"));
    EXPECT_THAT(Do("texts")["texts"], Contains("20 (+2.5 a level)"));
}

}  // namespace
}  // namespace test
