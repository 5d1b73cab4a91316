/*
 * Plays the in-game HUD against a real player, weapons and spiders in the arena, and reads back
 * the labels, fills, highlights and radar dots. Open creates the HUD and starts the level, so
 * whatever a test places or stores before that call has to be picked up on opening, and whatever
 * comes later has to arrive while the HUD is up. Radar and power-ups are granted through videos
 * that a test either watches or skips.
 */
#include "engine/storage/preferences.h"
#include "gameplay/combat/characters/character_lists.h"
#include "gameplay/progress/player_data.h"
#include "support/arena_test.h"
#include "ui/hud/power_up_button.h"
#include "ui/hud/ui_in_game.h"

namespace test {
namespace {

using namespace engine;

class Hud : public ArenaTest {
protected:
    void Open() {
        hud = Instantiate(Load<Tidewrack::InGame::UIInGame>("screens/hud"));
        hud->Open();
        Raise("level-started");
        // Gives the HUD time to finish opening before a test looks at it.
        RunFor(0.5f);
    }

    float HealthFill() { return Named("Health").GetTransform().Find("Bar/Fill")->Require<Image>().Fill(); }

    /// A spider that stays where it is put.
    Tidewrack::Character& Spider(Vec3 position) {
        auto& spider = Place("spiders/plain", position).Require<Tidewrack::Character>();
        spider.SetEnabled(false);
        return spider;
    }

    /// Of the radar's dots that can be seen, in halves of its width.
    std::vector<Vec2> Dots() {
        std::vector<Vec2> dots;
        for (const Image* dot : Named("Dots").GetAllInChildren<Image>()) {
            // Dividing by half the width puts the rim of the radar at 1, whatever its size on the
            // screen.
            const Vec2 at = RectOf(*dot).AnchoredPosition() / (RectOf(Named("Radar").GetTransform()).Size().x / 2);
            // Other images below Dots and faded dots are passed over. Rounding to hundredths lets
            // the tests compare positions exactly.
            if (dot->GetObject().Name() == "Dot" && dot->Alpha() > 0.5f)
                dots.push_back(glm::round(at * 100.0f) / 100.0f);
        }
        return dots;
    }

    Ref<Tidewrack::InGame::UIInGame> hud;
};

TEST_F(Hud, ShowsTheRealHealthWhenItComesBack) {
    Open();
    // Leaves 62.5 of 100, which the label shows as 62; the bar is filled to the same whole number.
    Health().Hit({.damage = 37.5f});
    hud->Close();
    RunFor(0.5f);
    EXPECT_FALSE(hud->GetObject().IsActiveSelf());
    hud->Open();
    // A single frame, so the bar must stand at its value at once and not glide there from an old
    // one.
    Step();
    EXPECT_EQ(TextOf("Health", "Bar/Label"), "62/100");
    EXPECT_FLOAT_EQ(HealthFill(), 0.62f);
}

TEST_F(Hud, TheBarFollowsANewMaximumAtAnyFrameRate) {
    Open();
    // Four times the usual frame rate makes each step of the bar small, and it still has to arrive
    // within the second.
    frameSeconds = 1.0f / 240;
    Health().Hit({.damage = 95});
    Health().SetBonusHealth(60);
    RunFor(1);
    // 100 - 95 leaves 5, and the bonus of 60 raises both the health and the maximum.
    EXPECT_EQ(TextOf("Health", "Bar/Label"), "65/160");
    EXPECT_NEAR(HealthFill(), 65.0f / 130, 0.005f);
}

TEST_F(Hud, CountsMonstersThatComeAndGo) {
    // Placed before the HUD exists, so it must be counted on opening and not by its arrival.
    Tidewrack::Character& first = Spider({20, 0, 0});
    Open();
    EXPECT_EQ(TextOf("Monsters", "Label"), "1");
    Tidewrack::Character& second = Spider({20, 0, 3});
    Tidewrack::Character& third = Spider({20, 0, 6});
    EXPECT_EQ(TextOf("Monsters", "Label"), "3");
    second.GetCharacterHealth().Hit({.damage = 1000});
    EXPECT_EQ(TextOf("Monsters", "Label"), "2");
    // A second start with the same HUD: if it listened twice from here on, the next death would
    // take off two.
    Raise("level-started");
    third.GetCharacterHealth().Hit({.damage = 1000});
    EXPECT_EQ(TextOf("Monsters", "Label"), "1");
    first.GetCharacterHealth().Hit({.damage = 1000});
    EXPECT_EQ(TextOf("Monsters", "Label"), "0");
}

TEST_F(Hud, TheWeaponBarEquipsByTapAndByNumber) {
    Open();
    EXPECT_FALSE(Named("Ammunition").IsActiveSelf());
    const WeaponBattleRoyale& pistol = Arm("pistol");
    const WeaponBattleRoyale& smg = Arm("smg");
    const auto highlight = [this](int slot) {
        return Named("Weapons").GetTransform().Child(0).Child(slot).Find("Highlight")->Require<Image>().Alpha();
    };
    // A newly armed weapon is equipped at once, so the second slot is lit.
    EXPECT_EQ(std::pair(highlight(0), highlight(1)), std::pair(0.0f, 1.0f));

    // Named takes the first match, which is the button of the pistol in slot 0.
    Tap("btnWeapon");
    RunFor(1.5f);
    EXPECT_EQ(player->GetInventory()->GetEquipped(), &pistol);
    EXPECT_EQ(std::pair(highlight(0), highlight(1)), std::pair(1.0f, 0.0f));
    // The total stands on both sides of the slash, as no shot has been fired.
    EXPECT_EQ(TextOf("Ammunition", "Label"), Format("{0}/{0}", pistol.GetAmmunitionTotal()));
    // Keys count from 1, so this is slot 1.
    HitKey("2");
    RunFor(1.5f);
    EXPECT_EQ(player->GetInventory()->GetEquipped(), &smg);
}

TEST_F(Hud, TheRadarNeedsAVideoAndTurnsWithThePlayer) {
    Open();
    EXPECT_FALSE(Named("Radar").IsActiveSelf()) << "the first level has none";
    // Levels count from 0, so this is the second one.
    PlayerData::SetLevel(1);
    Raise("level-started");
    Tidewrack::Character& spider = Spider({11, 0, 0});
    Spider({-23, 0, 0});
    Tap("btnUnlock");
    Video(false);
    EXPECT_THAT(Dots(), testing::IsEmpty());
    Tap("btnUnlock");
    Video(true);
    // A distance of 11 lands at 0.5, so the rim is at 22 and the spider at -23 lies just outside.
    EXPECT_THAT(Dots(), testing::ElementsAre(Vec2(0.5f, 0)));

    // Neither the player nor the arms may turn the view back while the test sets it by hand.
    player->SetEnabled(false);
    Named("Arms").SetActive(false);
    player->GetTransform().SetEulerAngles({0, 90, 0});
    Step();
    // After a quarter turn to the right, the spider that was on the right is straight ahead.
    EXPECT_THAT(Dots(), testing::ElementsAre(Vec2(0, 0.5f)));
    spider.GetCharacterHealth().Hit({.damage = 1000});
    EXPECT_THAT(Dots(), testing::IsEmpty());
    // The unlocking lasts for one level.
    Raise("level-started");
    EXPECT_TRUE(Named("btnUnlock").IsActiveSelf());
}

TEST_F(Hud, EachPowerUpWorksAfterAWatchedVideoAndNotAfterASkippedOne) {
    Open();
    WeaponBattleRoyale& pistol = Arm("pistol");
    // The skipped video comes first and its check fires a shot, so after the watched one this
    // holds only if the magazine is full again.
    const auto keepsItsRounds = [&] {
        player->Fire();
        Step(2);
        return pistol.IsFull();
    };
    const auto isSeeThrough = [](const WeaponBattleRoyale& weapon) {
        return weapon.Require<MeshRenderer>().SolidMaterial().GetColor().a < 1;
    };
    const std::tuple<std::string, std::string, std::function<bool()>> cases[] = {
        {"btnInvincible", "Invincible", [&] { return Health().Invincible(); }},
        {"btnSpeed", "Run", [&] { return player->GetMovementBoostMultiplier() == 2; }},
        {"btnUnlimitedBullet", "UnlimitedBullet", keepsItsRounds},
        {"btnInvisible", "Invisible", [&] { return isSeeThrough(pistol); }},
    };
    for (const auto& [button, name, works] : cases) {
        SCOPED_TRACE(button);
        // Skipped first, because a watched video leaves the button disabled and it could not be
        // tapped again.
        for (const bool watch : {false, true}) {
            Tap(button);
            Video(watch);
            EXPECT_EQ(works(), watch);
            EXPECT_EQ(Named<Button>(button).IsInteractable(), !watch);
            // The flag compares as 0 or 1, and TakeEvents empties the list, so each round counts
            // its own events.
            EXPECT_EQ(std::ranges::count(TakeEvents(), "use_power_up_" + name), watch);
        }
    }
    // A weapon that comes while the player is invisible has to turn see-through as well.
    EXPECT_TRUE(isSeeThrough(Arm("smg")));
    player->Require<Invisible>().RevertAll();
    EXPECT_FALSE(isSeeThrough(pistol));
}

TEST_F(Hud, APowerUpShowsOnlyAStoredStock) {
    PowerUpData::SetSprintCount(3);
    // A stock below zero is to be stored as 0. Reading it with a default of 9 shows that the key
    // was really written.
    PowerUpData::SetInvisibleCount(-5);
    Open();
    EXPECT_EQ(TextOf("btnSpeed", "Count"), "x3");
    EXPECT_EQ(Preferences::Current().GetInt("invisible_count", 9), 0);
    // Only the sprint has a stock, so the other buttons show no count.
    EXPECT_EQ(Named("PowerUps").GetAllInChildren<Text>().size(), 1);
}

}  // namespace
}  // namespace test
