/*
 * Walks through the lobby's shop, weapon offer, backpack, lucky wheel and booster as a player
 * would, and checks what each one charges, pays and hands over. The fixture places the whole
 * lobby, and its helpers tap buttons, add coins and read the shop cards. Several tests also call a
 * screen's handlers directly, to show that a purchase or spin is not repeated when the button is
 * bypassed.
 */
#include "engine/render/mesh_renderer.h"
#include "gameplay/progress/player_data.h"
#include "support/arena_test.h"
#include "ui/meta/backpack/ui_weapon_inventory.h"
#include "ui/meta/lucky_wheel/lucky_wheel.h"
#include "ui/meta/shop/shop_item.h"
#include "ui/meta/shop/ui_offer_weapon.h"

namespace test {
namespace {

using namespace engine;
using testing::Contains;
using testing::Not;

class Lobby : public ArenaTest {
protected:
    // These positions serve both the catalogue and the row of shop cards, so the two have to keep
    // the same order.
    static constexpr int kPistol = 0, kSwatter = 1, kRifle = 4;

    Lobby() {
        Place("screens/lobby");
        RunFor(1);
    }

    // The extra second lets the screen behind the button finish opening before the next tap or
    // check.
    void Go(std::string_view button) {
        Tap(button);
        RunFor(1);
    }
    void Give(int coins) { Load<CoinHandler>("wallet").AddCoin(coins, nullptr, "test"); }
    WeaponData& Entry(int index) { return *Load<Quorvel::Skitterden::DataWeaponSO>("catalogue").WeaponDatas()[index]; }

    // The search leaves out inactive cards, so the shop has to be open when this is called.
    Transform& ShopCard(int index, std::string_view path) {
        return *Ref(Named("Shop").GetAllInChildren<ShopItem>().at(index)->GetTransform().Find(path));
    }
    /// The one face or text that the card's button shows.
    std::string Face(int index) {
        // The names of all active children are joined, so two faces shown at once give a string
        // that matches no expectation.
        std::string shown;
        for (const Transform* face : ShopCard(index, "buy").Children()) {
            if (face->GetObject().IsActiveSelf()) shown += face->GetObject().Name();
        }
        return shown;
    }
    void Buy(int index) { Tap(ScreenPointOf(ShopCard(index, "buy"))); }

    std::string Held(const Shooter& holder) { return std::string(holder.GetInventory()->GetEquipped()->GetName()); }
};

TEST_F(Lobby, AShopCardTakesCoinsWhileTheyLastAndAVideoOtherwise) {
    // This is one coin short of the price. The single coin given later makes 250, which turns the
    // open card to its coin face, and the purchase then uses up the whole balance.
    Give(249);
    Go("btnShop");
    EXPECT_EQ(Face(kSwatter), "BuyForVideo");
    Buy(kSwatter);
    Video(false);
    EXPECT_FALSE(Entry(kSwatter).IsUnlocked());

    Give(1);
    EXPECT_EQ(Face(kSwatter), "BuyForCoins");
    std::string reason;
    Load<CoinArgumentEvent>("channels/coins").Register(this, [&](const CoinArgument& change) {
        reason = change.reason;
    });
    Buy(kSwatter);
    EXPECT_TRUE(Entry(kSwatter).IsUnlocked());
    EXPECT_EQ(PlayerData::Coin(), 0);
    EXPECT_EQ(reason, "buy_weapon_Swatter");
    EXPECT_EQ(Face(kSwatter), "UpgradeForVideo");
    Buy(kSwatter);
    Video(true);
    EXPECT_EQ(Entry(kSwatter).DamageUpgrade().Level(), 1);
}

TEST_F(Lobby, ACardAtItsMaximumShowsItsFinalFiguresAndTakesNothing) {
    Give(5000);
    Go("btnShop");
    // The upgrades cost 1500 altogether, and any tap after the last of them must leave the balance
    // alone.
    for (int i = 0; i < 7; ++i) Buy(kPistol);
    EXPECT_EQ(Face(kPistol), "MaxLevel");
    EXPECT_EQ(PlayerData::Coin(), 5000 - 1500);
    EXPECT_EQ(ShopCard(kPistol, "Damage/Label").Require<Text>().GetText(), "40");
    EXPECT_EQ(ShopCard(kPistol, "Ammo/Label").Require<Text>().GetText(), "22");
}

TEST_F(Lobby, TheOfferedWeaponIsChargedForOnceAndCanBeEquippedAtOnce) {
    Go("btnOffer");
    EXPECT_EQ(TextOf("buyWeapon", "Label"), "1,200");
    Go("buyWeapon");
    // The video pays 200 coins. With 3000 more there are 3200, and a single charge of 1200 leaves
    // the 2000 expected below.
    Tap("btnGetCoins");  // The refusal has led to the coin offer.
    Video(true);
    EXPECT_EQ(PlayerData::Coin(), 200);

    Give(3000);
    Go("btnOffer");
    Go("buyWeapon");
    // The handler is called without its button, and then the card in the closed shop shows the
    // same rifle again. Neither may lead to a second charge.
    Named<UiOfferWeapon>("WeaponOffer").HandleBuy();
    ShopItem& staleCard = *Named("Shop").GetAllInChildren<ShopItem>(Inactive::Include).at(kRifle);
    staleCard.ShowInformationInOffer();
    EXPECT_EQ(PlayerData::Coin(), 2000);

    HitKey("Escape");
    RunFor(0.5f);
    Go("scrollLeftButton");
    Go("scrollLeftButton");
    Go("btnEquip");
    EXPECT_EQ(Held(Named<Player>("Preview")), "Rifle");
    Go("btnShop");
    EXPECT_EQ(Face(kRifle), "UpgradeForCoins");
}

TEST_F(Lobby, AWeaponOnTrialIsHandedOverButNotKept) {
    auto& backpack = Named<UIWeaponInventory>("Backpack");
    Go("scrollRightButton");
    EXPECT_THAT(Pressable(), Not(Contains("btnEquip")));
    Tap("btnBuy");
    Video(false);
    EXPECT_EQ(Held(Named<Player>("Preview")), "Pistol");
    Tap("btnBuy");
    Video(true);
    EXPECT_EQ(TextOf("btnEquip", "Label"), "Equipped");

    // Closing twice must not hand the trial weapon over twice, hence the count of one below, which
    // includes inactive weapons.
    backpack.Close();
    backpack.Close();
    RunFor(1);
    EXPECT_EQ(Held(*player), "Swatter");
    EXPECT_EQ(player->GetAllInChildren<WeaponBattleRoyale>(Inactive::Include).size(), 1u);

    // Reopening ends the trial in the backpack: the weapon is for sale again and the preview is
    // back to the pistol.
    backpack.Open();
    Step();
    EXPECT_THAT(Pressable(), Contains("btnBuy"));
    EXPECT_EQ(Held(Named<Player>("Preview")), "Pistol");
}

TEST_F(Lobby, TheBackpackUpgradesForCoinsAndKeepsItsChoice) {
    Give(150);
    Go("btnUpgrade");
    EXPECT_EQ(PlayerData::Coin(), 50);
    EXPECT_EQ(TextOf("btnUpgrade", "Label"), "200");
    EXPECT_TRUE(Named<UIWeaponInventoryScrollView>("List").FindSelected().IsSelected());
    // The first upgrade took 100 of the 150 coins, so the 50 left cannot pay the 200 for the next
    // one and the level stays at 1.
    Go("btnUpgrade");
    EXPECT_EQ(Entry(kPistol).DamageUpgrade().Level(), 1);
}

TEST_F(Lobby, ASpawnedWeaponReplacesThePreviewCopyUnlit) {
    Destroy(Named("Menus"));
    // The step lets the destruction of the old menus take effect, so that the lookups by name
    // below find the new backpack and stage.
    Step();
    BuildCanvas(R"([{"template": "screens/backpack",
                     "UIWeaponInventory": {"parent": "@Stage", "unlitMaterial": {"unlit": true}}}])");
    auto& backpack = Named<UIWeaponInventory>("Backpack");
    backpack.Run(backpack.SpawnWeapon(Entry(kRifle).WeaponBehaviour()));
    RunFor(0.8f);
    const auto shown = backpack.GetAllInChildren<WeaponBattleRoyale>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->GetName(), "Rifle");
    EXPECT_EQ(shown[0]->GetTransform().LocalScale(), Vec3(3));
    EXPECT_EQ(shown[0]->GetObject().Layer(), Named("Stage").Layer());
    EXPECT_TRUE(shown[0]->Require<MeshRenderer>().SolidMaterial().IsUnlit());
}

TEST_F(Lobby, NoSecondSpinStartsUntilTheFirstHasPaid) {
    auto& wheel = Named<LuckyWheel>("LuckyWheel");
    Go("btnWheel");
    Tap("btnVideoSpin");
    Video(true);
    // Closing and reopening in the middle of a spin must not bring the buttons back.
    wheel.Close();
    wheel.Open();
    RunFor(0.5f);
    EXPECT_THAT(Pressable(), Not(Contains("btnFreeSpin")));
    EXPECT_THAT(Pressable(), Not(Contains("btnVideoSpin")));
    // Both handlers are called past their hidden buttons. The counts below show one video spin,
    // and the free spin is still on offer, so neither call started anything.
    wheel.OnClickBtnFreeSpin();
    wheel.OnRewardVideo();
    RunFor(3);
    EXPECT_GT(PlayerData::Coin(), 0);
    EXPECT_EQ(PlayerData::LuckyWheel::GetNumberWatchVideoSpin(), 1);
    EXPECT_EQ(PlayerData::LuckyWheel::GetNumberWatchDailyVideo(), 4);
    EXPECT_THAT(Pressable(), Contains("btnFreeSpin"));

    // The daily count runs downwards: one video took it from 5 to 4, and a day later it is full
    // again.
    wallClock->Advance(24 * 3600);
    wheel.Open();
    EXPECT_EQ(PlayerData::LuckyWheel::GetNumberWatchDailyVideo(), 5);
}

// The bonus goes on top of the current health, so 33 becomes 49. Afterwards the play button can be
// pressed without closing the offer by hand.
TEST_F(Lobby, TheBoosterAddsAShareOfHealthAndSpeed) {
    Health().SetCurrentHealth(33);
    Go("btnBooster");
    Tap("btnClaim");
    Video(true);
    EXPECT_EQ(Health().CurrentHealth(), 33 + 16);
    EXPECT_FLOAT_EQ(player->GetMovementBoostMultiplier(), 1.2f);
    EXPECT_THAT(Pressable(), Contains("btnPlay"));
}

}  // namespace
}  // namespace test
