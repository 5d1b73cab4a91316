/*
 * Covers saved progress: the coin wallet, upgrade levels and the test for a new day. The first two
 * load an asset, listen to what it announces, change it, then compare both the announcements and
 * the number kept in Preferences. The last feeds stored date strings straight to a static check.
 */
#include "engine/storage/preferences.h"
#include "gameplay/progress/coin_handler.h"
#include "gameplay/progress/player_data.h"
#include "gameplay/progress/upgrade.h"
#include "support/world_test.h"

namespace test {
namespace {

using namespace engine;
using Quorvel::Skitterden::Upgrade;
using Progress = WorldTest;

TEST_F(Progress, WalletRefusesOverdraftsAndNeverWraps) {
    CoinHandler& wallet = Load<CoinHandler>("wallet");
    std::string heard;
    Load<VoidEvent>("channels/not-enough-coins").Register(&wallet, [&] { heard += "refused "; });
    Load<CoinArgumentEvent>("channels/coins").Register(&wallet, [&](const CoinArgument& change) {
        heard += Format("{}:{} ", change.amount, change.reason);
    });
    // An empty reason is announced as "default".
    EXPECT_TRUE(wallet.AddCoin(40, nullptr, ""));
    // With 40 held, taking 50 returns false, raises the refusal channel and sends no coin change,
    // so 40 is still there for the next call.
    EXPECT_FALSE(wallet.AddCoin(-50, nullptr, "shop"));
    EXPECT_TRUE(wallet.AddCoin(-40, nullptr, "shop"));
    EXPECT_EQ(heard, "40:default refused -40:shop ");

    constexpr int kMost = std::numeric_limits<int>::max();
    // The balance is zero again here. Adding the maximum to the maximum less one would overflow an
    // int, so the sum has to stop at the maximum.
    wallet.AddCoin(kMost - 1, nullptr, "");
    wallet.AddCoin(kMost, nullptr, "");
    EXPECT_EQ(Preferences::Current().GetInt("Coin"), kMost);
}

TEST_F(Progress, UpgradeStopsAtItsMaximumButStillTells) {
    Define(
        "power",
        R"({"initialValue": 2, "increaseValue": 1.5, "maxLevel": 2, "dataString": "power", "valueIncreaseMethod": "Multiplier"})");
    Upgrade& upgrade = Load<Upgrade>("power");
    std::vector<float> values{upgrade.Value()};
    upgrade.Upgraded.Add(&upgrade, [&] { values.push_back(upgrade.Value()); });
    for (int i = 0; i < 3; ++i) upgrade.IncreaseLevel();
    // Levels 0, 1 and 2 give 2 × 1.5 × 1, × 2 and × 3. The third increase leaves the level at 2,
    // yet listeners are still called, hence the second 9.
    EXPECT_EQ(values, std::vector<float>({3, 6, 9, 9}));
    EXPECT_EQ(Preferences::Current().GetInt("upgrade_power"), 2);
}

TEST_F(Progress, NewDayBeginsAtMidnight) {
    // The first two differ by one minute but fall on either side of midnight, so calendar days
    // decide, not elapsed hours. A later day is not new; an empty or impossible date is.
    const std::pair<const char*, bool> cases[] = {{"01/30/2026 23:59:00", true},
                                                  {"01/31/2026 00:00:00", false},
                                                  {"02/01/2026", false},
                                                  {"", true},
                                                  {"13/45/2026", true}};
    for (const auto& [stored, isNew] : cases)
        EXPECT_EQ(PlayerData::LuckyWheel::CheckNewDay(stored, false), isNew) << stored;
}

}  // namespace
}  // namespace test
