/*
 * Tests how spiders leap at the player's face, jump aside, flee, go mad, use furniture and choose
 * where to wander. A test either spawns a spider that acts by itself, or calls Puppet, which
 * disables the spider's own component so that a hand-built tree, ticked from the test, is in
 * control. Scenarios that bring a spider down share ExpectBackOnItsFeet, and those that touch the
 * face compare FreeSlots with kFaceSlots to find a slot that was not given back.
 */
#include "ai/insects/spider_attack.h"
#include "ai/insects/spider_jump_to_side.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "support/insect_test.h"

namespace test {
namespace {

using namespace engine;
using namespace Quorvel::Skitterden;
using Corvale::Hushnook::MapPositionHandler;
using enum bt::NodeStatus;

constexpr int kFaceSlots = 3;

class Spiders : public InsectTest {
protected:
    SpiderOnFaceManager& Face() { return player->HeadTransform().Require<SpiderOnFaceManager>(); }
    bool IsOnFace() { return spider->GetTransform().Parent(); }

    // Counts by taking positions until the manager is full and then returning all of them, so the
    // count leaves the slots as it found them. With one spider on the face it takes and returns
    // two.
    int FreeSlots() {
        std::vector<Transform*> taken;
        while (!Face().IsFull()) taken.push_back(&Face().GetPosition());
        for (auto slot = taken.rbegin(); slot != taken.rend(); ++slot) Face().ReturnPosition(**slot);
        return static_cast<int>(taken.size());
    }

    // A failed ASSERT_TRUE leaves only this helper, not the test that called it; it keeps the
    // lines below from using an empty reference.
    void ExpectBackOnItsFeet() {
        ASSERT_TRUE(spider);
        EXPECT_FALSE(IsOnFace());
        EXPECT_TRUE(spider->GetNavMeshAgent()->IsOnNavMesh());
        EXPECT_TRUE(spider->Require<Collider>().IsActiveAndEnabled());
        EXPECT_LT(PlaceOf(*spider).y, 0.2f);
    }

    /// A spider that does only what the test's own tree says.
    auto Puppet(Vec3 position) {
        spider = SpawnSpider(position);
        // The spider's own behaviour has to be off before time runs, or it would compete with the
        // tree for the agent and the animator.
        spider->SetEnabled(false);
        RunFor(0.3f);
        return bt::Builder<SpiderAttackBuilderExtensions, SpiderJumpToSideBuilderExtensions>(spider->GetObject());
    }

    bt::Tree Leap() {
        auto builder = Puppet({0, 0, 3});
        return builder
            .SpiderAttack(*spider->GetInChildren<CharacterDetector>(), *spider->GetNavMeshAgent(), *spider->Animator(),
                          0.2f, true)
            .Build();
    }

    Ref<Spider> spider;
};

TEST_F(Spiders, ALeapVisitsTheFaceHarmlesslyAndLandsTwoMetresInFront) {
    BuildFloor();
    bt::Tree leap = Leap();
    // The predicate itself ticks the tree, so each poll moves the leap on by one frame. Crawling
    // is read after the tick and shows that the spider has reached the face.
    ASSERT_TRUE(RunUntil([&] { return leap.Tick() == Continue && spider->Animator()->GetBool("Crawling"); }));
    EXPECT_LT(Distance(PlaceOf(*spider), player->HeadTransform().Position()), 1);
    EXPECT_FALSE(spider->Require<Collider>().IsEnabled());
    EXPECT_EQ(FreeSlots(), kFaceSlots - 1);

    ASSERT_TRUE(RunUntil([&] { return leap.Tick() == Success; }, 2));
    ExpectBackOnItsFeet();
    // The leap began at z = 3, so landing at z = 2 shows that the spider does not simply return to
    // its starting point.
    EXPECT_LT(Distance(PlaceOf(*spider), Vec3(0, 0, 2)), 0.2f);
    EXPECT_EQ(FreeSlots(), kFaceSlots);
    EXPECT_EQ(player->GetCharacterHealth().CurrentHealth(), 100);

    while (!Face().IsFull()) Face().GetPosition();
    // With every slot taken the leap gives up within a single tick. No time passes before the next
    // check, so the spider must not have left the ground.
    EXPECT_EQ(leap.Tick(), Success);
    ExpectBackOnItsFeet();
}

TEST_F(Spiders, ALeapThatIsCutShortAtAnyStageLosesNeitherSpiderNorSlot) {
    enum Cause { kTreeEnds, kTargetDies, kTargetDestroyed, kSpiderDies };
    for (const Cause cause : {kTreeEnds, kTargetDies, kTargetDestroyed, kSpiderDies}) {
        // Four causes at four moments make sixteen runs, each in a restarted world. The frame
        // counts spread the interruption over different stages of the leap.
        for (const int frames : {5, 30, 45, 70}) {
            SCOPED_TRACE(Format("cause {} after {} frames", static_cast<int>(cause), frames));
            Restart();
            BuildFloor();
            bt::Tree leap = Leap();
            // Each tick must still answer Continue, which proves that even after 70 frames the
            // leap is under way when it gets interrupted.
            for (int frame = 0; frame < frames; ++frame, Step()) ASSERT_EQ(leap.Tick(), Continue);

            if (cause == kTreeEnds) leap.Reset();
            if (cause == kTargetDies) Hit(*player);
            if (cause == kTargetDestroyed) Destroy(player->GetObject());
            if (cause == kSpiderDies) Hit(*spider);
            Step();
            // Losing the target ends the node with Success on the next tick, so a tree does not
            // stay stuck in a leap at nobody.
            if (cause == kTargetDies || cause == kTargetDestroyed) {
                EXPECT_EQ(leap.Tick(), Success);
            }
            RunFor(1);

            // A dead spider only has to be down on the floor; its agent and collider are not
            // expected to work again.
            if (cause == kSpiderDies) {
                EXPECT_LT(PlaceOf(*spider).y, 0.2f);
            } else {
                ExpectBackOnItsFeet();
            }
            // After kTargetDestroyed there is no player left, and therefore no face whose slots
            // could be counted.
            if (player) {
                EXPECT_EQ(FreeSlots(), kFaceSlots);
            }
        }
    }
}

TEST_F(Spiders, TheFrenzyTakesOverFromAnUnprovokedLeap) {
    BuildFloor();
    spider = SpawnSpider({5, 0, 5});
    // Longer frames mean fewer steps while waiting for the spider to leap of its own accord, which
    // may take up to 3000 seconds.
    frameSeconds = 0.05f;
    ASSERT_TRUE(RunUntil([&] { return IsOnFace(); }, 3000));
    // The frenzy starts while the spider still hangs on the face; the single Step below must both
    // bring it down and free its slot.
    spider->SetMad(true);
    Load<CharacterValueList>("lists/soldiers").Clear();  // So that it finds nobody to leap at next.
    Step();
    ExpectBackOnItsFeet();
    EXPECT_EQ(FreeSlots(), kFaceSlots);
}

TEST_F(Spiders, ASideJumpPassesTheFaceAndEndsOnTheMeshEvenIfCutShort) {
    BuildFloor();
    SpiderData data;
    data.SetTarget(&player->GetCharacterHealth());
    data.SetSpiderOnFaceManager(&Face());
    auto builder = Puppet({0, 0, 6});
    bt::Tree jump = builder.JumpToSide(*spider->GetNavMeshAgent(), *spider->Animator(), data, data).Build();

    float peak = 0;
    // The comma first records the height and then ticks, and only the comparison with Success
    // decides when to stop.
    ASSERT_TRUE(RunUntil([&] { return peak = std::max(peak, PlaceOf(*spider).y), jump.Tick() == Success; }, 2));
    EXPECT_NEAR(peak, 1.3f, 0.1f);
    // The jump started at z = 6 and ends about as far away on the other side, so it must have
    // passed over the player.
    EXPECT_NEAR(PlaceOf(*spider).z, -6, 0.1f);
    ExpectBackOnItsFeet();

    // Ticking the finished tree again starts a second jump. Since the first peaked near 1.3, a
    // height above 1 means that Reset catches the spider in the air.
    ASSERT_TRUE(RunUntil([&] { return jump.Tick() == Continue && PlaceOf(*spider).y > 1; }));
    jump.Reset();
    RunFor(0.2f);
    ExpectBackOnItsFeet();
    EXPECT_FALSE(spider->Animator()->GetBool("Jump"));
}

TEST_F(Spiders, AMadSwarmKeepsLeapingAndItsDeathsFreeEverySlot) {
    BuildFloor();
    for (int i = 0; i < 12; ++i) SpawnSpider({i - 6, 0, 15}).SetMad(true);
    RunFor(40);
    int leaps = 0;
    // Each spider gets up to 240 seconds to be seen on the face, and a success adds one. A total
    // of 12 therefore means that none was left out, though they share three slots.
    for (Tidewrack::Character* each : Monsters().Items()) {
        leaps += RunUntil([&] { return each->GetTransform().Parent() != nullptr; }, 240);
    }
    EXPECT_EQ(leaps, 12);
    // Iterates over a copy, because a death removes the character from the list.
    for (Tidewrack::Character* each : std::vector(Monsters().Items())) Hit(*each);
    RunFor(1);
    EXPECT_EQ(FreeSlots(), kFaceSlots);
}

TEST_F(Spiders, AHitMakesOneFleeForFiveSecondsAndSometimesHop) {
    BuildFloor();
    int fled = 0, hoppers = 0, calmed = 0;
    for (int i = 0; i < 10; ++i) {
        spider = SpawnSpider({0, 0, 2});
        Step();
        Hit(*spider, 1);
        bool hopped = false;
        // The value after the comma makes this always false, so the run lasts the full five
        // seconds while hopped remembers whether the body ever rose above 0.3. The height is that
        // of the animator's transform relative to its parent.
        const auto watch = [&] { return hopped |= spider->Animator()->GetTransform().LocalPosition().y > 0.3f, false; };
        EXPECT_FALSE(RunUntil(watch, 5));
        // Fleeing counts if the spider got from z = 2 to beyond z = 5 and no Success was logged in
        // the first five seconds. The message has to come in the five seconds after that.
        fled += PlaceOf(*spider).z > 5 && !Logged("Success");
        hoppers += hopped;
        calmed += RunUntil([&] { return Logged("Success"); }, 5);
        // Without this the next spider would be judged by the Success of this one.
        log.clear();
        DestroyNow(spider->GetObject());
    }
    // Now and then one leaps at the face instead.
    EXPECT_GT(fled, 7);
    EXPECT_GT(calmed, 7);
    EXPECT_GT(hoppers, 3);
}

TEST_F(Spiders, OneUsesAHouseholdObjectForAWhileUnlessTheFrenzyComes) {
    BuildFloor(
        R"(, {"name": "Seat", "layer": "HideBox", "position": [9, 0.5, 9], "BoxCollider": {}, "Testing.Seat": {}})",
        R"("@Seat")");
    spider = SpawnSpider({-5, 0, 5});
    Load<CharacterValueList>("lists/soldiers").Clear();
    // The seat refuses further use while it is occupied, which is how the test tells that the
    // spider sits on it.
    const auto seated = [&] { return !Named<Testing::Seat>("Seat").CanInteract(); };
    ASSERT_TRUE(RunUntil(seated, 60));
    EXPECT_FALSE(spider->GetNavMeshAgent()->IsEnabled());
    const float since = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return !seated(); }, 51));
    // The stay is measured from the first frame in which the seat was seen taken; 29.9 instead of
    // 30 leaves room for frame rounding.
    EXPECT_GE(Time::Now() - since, 29.9f);

    ASSERT_TRUE(RunUntil(seated, 60));
    spider->SetMad(true);
    Step();
    EXPECT_FALSE(seated());
    ExpectBackOnItsFeet();
}

TEST_F(Spiders, BoostsMultiplyAndZeroIsForGood) {
    BuildFloor();
    spider = SpawnSpider({5, 0, 5});
    const float speed = spider->GetNavMeshAgent()->Speed();
    spider->SetMovementBoost(1.5f);
    spider->SetMovementBoost(1.5f);
    // Two boosts of 1.5 give 1.5 * 1.5 = 2.25 times the speed, so a boost multiplies the current
    // value and does not replace it.
    EXPECT_FLOAT_EQ(spider->GetNavMeshAgent()->Speed(), speed * 2.25f);
    Build(R"({"Quorvel.Skitterden.MovementFrozer": {"characters": "lists/monsters"}})");
    Step();
    // A boost of 1 cannot lift a product that is already zero, so the frozen spider stays at speed
    // 0.
    spider->SetMovementBoost(1);
    EXPECT_EQ(spider->GetNavMeshAgent()->Speed(), 0);
}

TEST_F(Spiders, ZonesKeepToTiltedBoxesAndAStrayTakesTheNearestZone) {
    BuildScene(R"([{"BoxCollider": {"center": [0, -0.5, 0], "size": [90, 1, 10]}}, {"NavMeshSurface": {}},
        {"name": "West", "layer": "Unqueried", "position": [-40, 0, 0], "rotation": [0, 0, 45], "BoxCollider": {"size": [6, 0.2, 2]}},
        {"name": "East", "layer": "Unqueried", "position": [40, 0, 0], "BoxCollider": {}},
        {"Corvale.Hushnook.MapPositionHandler": {"groups": [{"BoxColliders": ["@West"]}, {"BoxColliders": ["@East"]}]},
         "Quorvel.Skitterden.MapPositionHandlerReferenceRaiser": {"channel": "channels/wander-map"}}])");
    for (int i = 0; i < 20; ++i) {
        const Vec3 point = MapPositionHandler::RandomPositionInCollider(&Named<BoxCollider>("West"));
        // The box is 0.2 thick, so in its own space a point lies at most 0.1 from the middle.
        // Points picked from the world bounds of the tilted box would often be farther off.
        EXPECT_LT(std::abs(Named("West").GetTransform().InverseTransformPoint(point).y), 0.11f);
    }

    spider = SpawnSpider({0, 0, 0});
    for (const float x : {-5.0f, 35.0f, -35.0f}) {
        spider->GetTransform().SetPosition({x, 0, 0});
        // The product is positive when both have the same sign: from -5 and -35 the spider must
        // choose West, from 35 East.
        EXPECT_GT(spider->Require<AIPositionHandler>().GetRandomPosition().x * x, 0);
    }
    Load<IntEvent>("channels/wander-range").Raise(100);
    spider->GetTransform().SetPosition({35, 0, 0});
    // Once 100 has been raised on the range channel, even a spider next to East is sent to the
    // West side.
    EXPECT_LT(spider->Require<AIPositionHandler>().GetRandomPosition().x, 0);
}

}  // namespace
}  // namespace test
