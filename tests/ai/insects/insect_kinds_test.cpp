/*
 * Puts several insect kinds and two prototypes on a floor and checks them by letting game time
 * run: dying, exploding, splitting, breeding, flying and jumping. Several checks fall on either
 * side of a delay, so a change of timing in an insect can fail a test even when the outcome is the
 * same. Some tests also replace settings of a template, such as a nest's limit or a cockroach's
 * chance to fly, to make the result predictable.
 */
#include "ai/insects/cockroach_spider.h"
#include "ai/insects/jump_simulator.h"
#include "ai/insects/split_spider_on_death.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "sdk/utilities/quorvel_extensions.h"
#include "support/insect_test.h"

namespace test {
namespace {

using namespace engine;
using Quorvel::Skitterden::SplitSpiderOnDeath;
using Tidewrack::Character;
using InsectKinds = InsectTest;

TEST_F(InsectKinds, ABodySlidesAlongTheBlowAndShrinksAway) {
    BuildFloor();
    const Ref<Spider> spider = SpawnSpider({5, 0, 5});
    spider->GetCharacterHealth().Hit({.damage = 1000, .direction = kRight});
    // The blow to the right moves the body 1 along x and leaves it facing where the blow came
    // from. At 2.9 s it still has its full size, and by 6.1 s it is gone.
    RunFor(2.9f);
    EXPECT_LT(Distance(PlaceOf(*spider), Vec3(6, 0, 5)), 0.1f);
    EXPECT_LT(Angle(spider->GetTransform().Forward(), -kRight), 1);
    EXPECT_EQ(spider->Get<Collider>(), nullptr);
    EXPECT_EQ(spider->GetTransform().LocalScale().x, 1);
    RunFor(3.2f);
    EXPECT_FALSE(spider);
}

TEST_F(InsectKinds, AnExplosionComesLateOutlivesItsSpiderAndHitsEachBodyOnce) {
    BuildFloor(
        R"(, {"name": "Crate", "layer": "Objects", "position": [2, 0.5, 3], "BoxCollider": {}, "Rigidbody": {}})");
    Character& bomb = Spawn("exploding", {0, 0, 3});
    Spider& far = SpawnSpider({0, 0, 9});
    far.SetEnabled(false);
    Hit(bomb);
    // The bomb's object goes before the blast, so the fuse must not depend on it. The blast falls
    // between 1.9 and 2.1 s and costs the player 100 - 65 = 35.
    Destroy(bomb.GetObject());
    RunFor(1.9f);
    EXPECT_EQ(player->GetCharacterHealth().CurrentHealth(), 100);
    RunFor(0.2f);
    EXPECT_EQ(player->GetCharacterHealth().CurrentHealth(), 65);  // It has two colliders.
    EXPECT_EQ(far.GetCharacterHealth().CurrentHealth(), far.GetCharacterHealth().Health());
    EXPECT_GT(Named<Rigidbody>("Crate").Velocity().x, 3);
}

TEST_F(InsectKinds, AFuseThatIsLitInOneLevelDoesNotGoOffInTheNext) {
    BuildFloor();
    Hit(Spawn("exploding", {0, 0, 2}));
    // The level is unloaded with the fuse burning; the 3 s in the next one are well past the 2 s
    // or so that a fuse takes.
    Scenes::Current().Unload(*player->GetObject().GetScene());
    Step(2);
    BuildFloor();
    RunFor(3);
    EXPECT_EQ(player->GetCharacterHealth().CurrentHealth(), 100);
}

TEST_F(InsectKinds, SplitChildrenRunOffInAStarAndWakeUnlessKilledFirst) {
    BuildFloor();
    Hit(Spawn("splitting", {1, 0, 1}));
    const auto children = Monsters().Items();
    ASSERT_EQ(children.size(), 4u);
    // Killed before it wakes, the fourth child must stay disabled when the others are switched on.
    Hit(*children[3]);
    children[3]->GetTransform().SetPosition(children[3].As<Spider>()->GetNavMeshAgent()->Destination());
    RunFor(1);
    // Neighbouring ways are 360 / 4 = 90 degrees apart. The children stay disabled while they run.
    const Vec3 ways[] = {kForward, -kRight, -kForward};
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(children[i]->IsEnabled());
        EXPECT_LT(Angle(PlaceOf(*children[i]) - Vec3(1, 0, 1), ways[i]), 15);
    }
    RunFor(4.5f);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(children[i]->IsEnabled(), i < 3);

    // 360 / 7 is cut to 51 whole degrees, and 6 * 51 = 306; an uncut step would give about 308.6.
    EXPECT_NEAR(QuorvelExtensions::GetAngleFromVector(SplitSpiderOnDeath::GetCircleDirection(7, 0)[6]), 306, 0.01f);
    EXPECT_TRUE(SplitSpiderOnDeath::GetCircleDirection(0, 0).empty());
}

TEST_F(InsectKinds, ANestWaitsForTheStartKeepsItsPaceAndStopsOneAboveItsLimit) {
    BuildFloor(R"(, {"name": "Nest", "template": "spiders/nest", "position": [9, 0, 9],
                     "Quorvel.Skitterden.SpiderCave": {"maxSpider": 3}})");
    // A coarse step means fewer frames for the long runs below.
    frameSeconds = 0.1f;
    // One monster is there before the first birth, hence the - 1.
    const auto brood = [&] { return Monsters().Count() - 1; };
    RunFor(25);
    EXPECT_EQ(brood(), 0);
    // Thirty starts must not add up to a faster pace: in the next 9.5 s at most one spider comes.
    for (int revive = 0; revive < 30; ++revive) Raise("level-started");
    RunFor(9.5f);
    EXPECT_LE(brood(), 1);
    RunFor(120);
    // With maxSpider at 3 the brood settles at 4; the death below makes room for a replacement.
    EXPECT_EQ(brood(), 4);
    Hit(*Monsters().Items().back());
    EXPECT_TRUE(RunUntil([&] { return brood() == 4; }, 20));
}

TEST_F(InsectKinds, ACockroachFliesFastLandsAgainAndDropsWhenItDies) {
    BuildFloor(R"(, {"name": "Roach", "template": "spiders/cockroach", "position": [9, 0, 9],
                     "CockroachSpider": {"chanceToFly": 1, "flySpeed": 10, "checkIntervalRange": 9, "flyTimeRange": 5}})");
    const Transform& model = Named<CockroachSpider>("Roach").Model();
    const NavMeshAgent& agent = Named<NavMeshAgent>("Roach");
    // A height between 0 and 1 fails one of the two checks, whichever state is expected.
    const auto expectFlying = [&](bool flying) {
        EXPECT_EQ(model.LocalPosition().y >= 1, flying);
        EXPECT_EQ(model.LocalPosition().y == 0, !flying);
        EXPECT_EQ(agent.Speed(), flying ? 10 : 2.5f);
    };
    RunFor(1.2f);
    expectFlying(true);
    RunFor(6.2f);
    expectFlying(false);
    RunFor(3);
    expectFlying(true);

    // Killed in flight, the roach has 0.35 s to come down to the floor.
    Hit(agent);
    RunFor(0.35f);
    EXPECT_EQ(model.LocalPosition().y, 0);
    EXPECT_FALSE(model.Require<Collider>().IsEnabled());
}

TEST_F(InsectKinds, ThePrototypesRoamTheMeshAndJumpToAStop) {
    BuildFloor(
        R"(, {"name": "Roamer", "position": [3, 0, 3], "NavMeshAgent": {}, "SmoothAgentTurn": {}, "DemoCockroach": {}},
        {"name": "Jumper", "position": [0, 1, 5], "SphereCollider": {"isTrigger": true}, "Rigidbody": {"isKinematic": true}, "JumpSimulator": {}})");
    // The jumper starts at z = 5 and should come to rest about 3 further on, near the floor.
    Named<JumpSimulator>("Jumper").Jump({0, 6, 10}, 5, 10, 0);
    RunFor(3);
    const Vec3 landing = Named("Jumper").GetTransform().Position();
    EXPECT_NEAR(landing.z, 8, 0.4f);
    EXPECT_NEAR(landing.y, 0.4f, 0.2f);
    const Vec3 roamer = Named("Roamer").GetTransform().Position();
    EXPECT_GT(Distance(roamer, Vec3(3, 0, 3)), 1);
    // Besides having moved by more than 1, the roamer must still be within 0.1 of the mesh.
    EXPECT_TRUE(NavMesh::SamplePosition(roamer, 0.1f));
}

}  // namespace
}  // namespace test
