/*
 * Watches the spiders of a house over minutes of game time, with a player who cannot die and the
 * level manager disabled. One test counts the finished uses of every ride and box, the other
 * maddens the spiders while at least one hides and expects all of them outside.
 */
#include <map>

#include "ai/insects/spider.h"
#include "ai/interaction/hide_box.h"
#include "levels/spider_level_manager.h"
#include "support/play_test.h"

using namespace engine;
using namespace Quorvel::Skitterden;
using test::Json;

namespace {

class LivingHouse : public test::PlayTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        options.game.scene = Format("level-{}", GetParam());
        Launch();
        Do("enter");
        Tap("btnPlay");
        // Nobody is killed, and the frenzy never comes.
        FindFirst<Player>()->GetCharacterHealth().SetInvincible(true);
        FindFirst<LevelManager>()->SetEnabled(false);
    }

    // Finished uses by the name of the root object. The handlers keep references into this map,
    // which stay valid as a std::map grows.
    std::map<std::string, int> uses;
};

// Range leaves out its end, so the levels are 2 to 6.
INSTANTIATE_TEST_SUITE_P(, LivingHouse, testing::Range(2, 7));

TEST_P(LivingHouse, CalmSpidersUseEveryRideAndBoxAndComeOutAgain) {
    for (Effector* effector : FindAll<Effector>()) {
        // The wheel's seats count as one.
        int& count = uses[effector->GetTransform().Root().GetObject().Name()];
        effector->FinishedInteraction().Add(effector,
                                            [&count](auto&, Corvale::IEffectable* user) { count += user != nullptr; });
    }
    const auto isUsed = [](const auto& entry) { return entry.second > 0; };
    // all_of is true of an empty map, so without this a house with no effectors would pass the
    // wait below.
    ASSERT_FALSE(uses.empty());
    EXPECT_TRUE(WaitUntil([&] { return std::ranges::all_of(uses, isUsed); }, 300)) << Json(uses);
}

TEST_P(LivingHouse, MadSpidersLeaveTheirBoxes) {
    const auto isHiding = [](Spider* spider) { return spider->GetInParents<HideBox>() != nullptr; };
    std::vector<Spider*> spiders;
    ASSERT_TRUE(WaitUntil([&] { return std::ranges::any_of(spiders = FindAll<Spider>(), isHiding); }, 300));
    Do("wait 2");
    for (Spider* spider : spiders) spider->SetMad(true);
    Do("wait 3");
    for (Spider* spider : spiders) EXPECT_FALSE(isHiding(spider));
}

}  // namespace
