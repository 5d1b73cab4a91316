/*
 * Checks the coin counter, the name plate and the timed particle effect, each built from its
 * template or a short JSON description. The coin tests go through the wallet asset, which animates
 * whichever counter it currently refers to. Times are chosen to fall inside or beyond the
 * animation under test.
 */
#include "engine/core/time.h"
#include "gameplay/progress/player_data.h"
#include "support/widget_test.h"
#include "ui/framework/text_with_background.h"
#include "ui/framework/timed_fx.h"
#include "ui/framework/ui_coin.h"

namespace test {
namespace {

using namespace engine;

class SmallWidgets : public WidgetTest {
protected:
    static Object& PartOf(const Object& counter, std::string_view path) {
        return Ref(counter.GetTransform().Find(path))->GetObject();
    }
    static std::string Shown(const Object& counter) {
        return PartOf(counter, "Counter/Label").Require<Text>().GetText();
    }
    static auto CoinsInFlight(const Object& counter) {
        return PartOf(counter, "Burst").GetAllInChildren<Graphic>().size();
    }
};

TEST_F(SmallWidgets, AGainSendsCoinsFlyingAndASpendOnlyCountsDown) {
    // Above 16,777,216 a float holds only even whole numbers, so this one would turn into 20000000
    // on its way to the label.
    constexpr int kRich = 20'000'001;  // More than a float holds.
    PlayerData::SetCoin(kRich);
    Object& counter = Build(R"({"template": "screens/coins"})");
    auto& wallet = Load<CoinHandler>("wallet");

    wallet.AddCoin(300, &counter.GetTransform(), "test");
    // Comes to 1.36 s, with 0.03 s for each of the 12 coins. The check at 0.3 s therefore falls
    // within the flight, and the one at 1.8 s after it.
    EXPECT_FLOAT_EQ(wallet.AnimationTime(), 0.45f + 0.55f + 12 * 0.03f);
    RunFor(0.3f);
    EXPECT_EQ(CoinsInFlight(counter), 12u);
    // The label still shows the old sum while the coins are on their way.
    EXPECT_EQ(Shown(counter), "20000001");
    RunFor(1.5f);
    EXPECT_EQ(CoinsInFlight(counter), 0u);
    // Child 11 is the last of the 12 coins, and it has to end at the icon.
    EXPECT_LT(Distance(PartOf(counter, "Burst").GetTransform().Child(11).Position(),
                       PartOf(counter, "Counter/Icon").GetTransform().Position()),
              0.1f);
    EXPECT_EQ(Shown(counter), "20000301");

    // Leaves 20000301 - 20000001 = 300, and no coin flies for a spend.
    wallet.AddCoin(-kRich, &counter.GetTransform(), "test");
    EXPECT_EQ(CoinsInFlight(counter), 0u);
    RunFor(1.8f);
    EXPECT_EQ(Shown(counter), "300");
}

TEST_F(SmallWidgets, TheCounterEnabledLastShowsTheWalletUntilItIsDisabled) {
    Object& first = Build(R"({"template": "screens/coins"})");
    Object& second = Instantiate(Load<Object>("screens/coins"));
    const auto& wallet = Load<CoinHandler>("wallet");
    EXPECT_EQ(wallet.UICoin(), second.Get<Tidewrack::UICoin>());
    second.SetActive(false);
    EXPECT_EQ(wallet.UICoin(), first.Get<Tidewrack::UICoin>());
    first.SetActive(false);
    // With no enabled counter left, the wallet keeps the last one it had.
    EXPECT_EQ(wallet.UICoin(), first.Get<Tidewrack::UICoin>());
}

TEST_F(SmallWidgets, APlateKeepsItsMarginAroundAnyText) {
    BuildCanvas(R"([{"name": "Plate", "template": "ui/name-plate"}])");
    auto& plate = Named<Tidewrack::TextWithBackground>("Plate");
    // The long text comes first, so the plate has to shrink again for the short one.
    for (const char* text : {"A rather long name", "Ox"}) {
        plate.SetText(text);
        EXPECT_FLOAT_EQ(RectOf(plate).Size().x, Named<Text>("Label").PreferredSize().x + 60) << text;
    }
}

TEST_F(SmallWidgets, ATimedEffectEmitsForItsTimeAfterEachPlay) {
    BuildCanvas(R"([{"name": "Fx", "rect": {}, "ParticleSystem": {"loop": true, "rate": 10}, "ScreenParticles": {},
                     "Tidewrack.TimedFX": {}}])");
    // The first round runs without a Play, so the effect must start by itself; the second shows
    // that Play starts it again. The checks at 0.9 s and 1.1 s enclose the moment it stops,
    // although the particle system is set to loop.
    for (int round = 0; round < 2; ++round) {
        RunFor(0.9f);
        EXPECT_TRUE(Named<ParticleSystem>("Fx").IsEmitting());
        RunFor(0.2f);
        EXPECT_FALSE(Named<ParticleSystem>("Fx").IsEmitting());
        Named<Tidewrack::TimedFX>("Fx").Play();
    }
}

}  // namespace
}  // namespace test
