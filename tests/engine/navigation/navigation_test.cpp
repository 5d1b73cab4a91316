/*
 * Builds a house of colliders with a navigation surface and checks the mesh made from it, the
 * queries on that mesh and the agents that walk it. Agent creates a walker from a position and
 * extra JSON fields, and Travels sends it somewhere and runs frames until it arrives or 20 seconds
 * are up. The expected points follow from the sizes in kHouse, with walkable ground ending about
 * 0.3 m short of walls and edges. Changing a size there moves the numbers in the tests.
 */
#include "engine/core/log.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "support/world_test.h"

namespace engine {
namespace {

/// Two rooms, with a thin wall along x = 0 and its door at z = 6. The west room has a wardrobe. The east one has a
/// ramp up to a gallery, 3 m high along its south side, and a one-way leap down from the gallery's west end.
constexpr std::string_view kHouse = R"([
    {"name": "EarlyBird", "position": [-9, 0.4, 9], "NavMeshAgent": {}},
    {"name": "Floor", "position": [0, -0.1, 0], "BoxCollider": {"size": [20, 0.2, 20]}},
    {"name": "Roof", "position": [0, 6, 0], "BoxCollider": {"size": [22, 0.2, 22]}},
    {"name": "Wall", "BoxCollider#south": {"center": [0, 3, -2.4], "size": [0.04, 6, 15.2]},
                     "BoxCollider#north": {"center": [0, 3, 8.4], "size": [0.04, 6, 3.2]}},
    {"name": "Wardrobe", "position": [-4, 1.1, 2], "BoxCollider": {"size": [3, 2.2, 3]}},
    {"name": "Gallery", "position": [5, 2.9, -8], "BoxCollider": {"size": [10, 0.2, 4]}},
    {"name": "Ramp", "position": [9, 1.42, -3], "rotation": [26.565, 0, 0], "BoxCollider": {"size": [2, 0.14, 6.8]}},
    {"name": "Leap", "position": [2, 3, -6.6], "NavMeshLink": {"end": [0, -3, 2], "bidirectional": false}},
    {"name": "Loose", "position": [-6, 0.5, -6], "BoxCollider": {}, "Rigidbody": {"isKinematic": true}},
    {"name": "Navigation", "position": [3, 0, 3], "NavMeshSurface": {}}
])";

class NavigationTest : public test::WorldTest {
protected:
    // The fields are pasted between the braces of the NavMeshAgent object, so they are bare JSON
    // members without braces of their own.
    NavMeshAgent& Agent(Vec3 at, std::string_view fields = "") {
        return Build(Format(R"({{"position": [{}, {}, {}], "NavMeshAgent": {{{}}}}})", at.x, at.y, at.z, fields))
            .Require<NavMeshAgent>();
    }

    static Vec3 At(const Component& component) { return component.GetTransform().Position(); }
    static bool HasArrived(const NavMeshAgent& agent) { return Distance(At(agent), agent.Destination()) < 0.1f; }

    bool Travels(
        NavMeshAgent& agent, Vec3 to, const std::function<void()>& eachFrame = [] {}) {
        agent.SetDestination(to);
        // HasArrived measures against Destination(), which may be a reachable point far short of
        // the one asked for. The second check makes sure that the agent stands at the requested
        // point.
        return RunUntil([&] { return eachFrame(), HasArrived(agent); }, 20) && Distance(At(agent), to) < 0.15f;
    }

    Scene& house = BuildScene(kHouse);
};

TEST_F(NavigationTest, TheMeshLiesOnTheReachableFloorOnly) {
    // EarlyBird is listed before the floor and the surface and starts 0.4 m up, yet it must end up
    // on the mesh.
    EXPECT_LT(Distance(At(Named<NavMeshAgent>("EarlyBird")), {-9, 0, 9}), 0.01f);
    EXPECT_NEAR(NavMesh::SamplePosition({5, 3.4f, -8}, 1).value().y, 3, 0.01f);
    EXPECT_TRUE(NavMesh::SamplePosition({-6, 0, -6}, 0.05f)) << "a body is no part of the mesh";
    EXPECT_FALSE(NavMesh::SamplePosition({-4, 0, 2}, 1.5f)) << "inside the wardrobe";
    EXPECT_FALSE(NavMesh::SamplePosition({-4, 2.2f, 2}, 1.5f)) << "on the wardrobe";
    EXPECT_FALSE(NavMesh::SamplePosition({-4, 6.1f, 2}, 1.5f)) << "on the roof";
    // The walkable corner is near (9.7, 9.7), so it is 2.3 m away along each axis but about 3.25 m
    // in a straight line. A box-shaped reach of 3 would find it.
    EXPECT_FALSE(NavMesh::SamplePosition({12, 0, 12}, 3)) << "the reach is a sphere";
    EXPECT_TRUE(NavMesh::SamplePosition({12, 0, 12}, 4, kWalkableArea));
    EXPECT_FALSE(NavMesh::SamplePosition({3, 0, 3}, 4, kLinkArea));
}

TEST_F(NavigationTest, RaysStopAtEdgesAndPathsGoRoundThem) {
    EXPECT_FALSE(NavMesh::Raycast({-3, 0, 6}, {3, 0, 6}));
    EXPECT_LT(Distance(NavMesh::Raycast({-3, 0, -3}, {3, 0, -3}).value(), {-0.4f, 0, -3}), 0.2f);

    Vec3 buffer[16];
    const auto corners = NavMesh::CalculatePath({-2, 0, -3}, {2, 0, -3}, buffer);
    ASSERT_GE(corners.size(), 3u);
    EXPECT_LT(Distance(corners.front(), {-2, 0, -3}) + Distance(corners.back(), {2, 0, -3}), 0.01f);
    // The south part of the wall ends at z = 5.2, and the path keeps about 0.3 m off it, which
    // puts the turn near z = 5.5.
    EXPECT_TRUE(std::ranges::any_of(corners, [](Vec3 corner) { return Distance(corner, {0, 0, 5.5f}) < 0.8f; }));
}

TEST_F(NavigationTest, AnAgentWalksRoundFurnitureAndThroughADoorToAMovingPoint) {
    for (const float fps : {15.0f, 240.0f}) {
        frameSeconds = 1 / fps;
        NavMeshAgent& agent = Agent({-7, 0, -1});
        Vec3 quarry;
        float time = 0;
        const bool caught = RunUntil(
            [&] {
                time += frameSeconds;
                quarry = Vec3(4 + 2 * std::cos(time / 2), 0, 2 * std::sin(time / 2));
                EXPECT_TRUE(agent.SetDestination(quarry));
                EXPECT_FALSE(agent.PathPending());
                EXPECT_LT(Distance(agent.Destination(), quarry), 0.02f);
                EXPECT_LT(Length(agent.Velocity()), agent.Speed() + 0.01f);
                Collider* touched[1];
                EXPECT_TRUE(Physics::OverlapSphere(At(agent) + kUp * 0.5f, 0.1f, touched).empty());
                // Ending the run at the first failure keeps one fault from being reported again in
                // each frame that follows.
                return HasFailure() || Distance(At(agent), quarry) < 0.3f;
            },
            7);
        EXPECT_TRUE(caught) << fps;
        EXPECT_LT(Angle(agent.GetTransform().Forward(), agent.Velocity()), 20);
        DestroyNow(agent.GetObject());
    }
}

TEST_F(NavigationTest, AnAgentClimbsTheRampAndLeapsDownTheLink) {
    NavMeshAgent& agent = Agent({2, 0, -3});
    // The link leads downwards only, so the way up to the gallery has to be the ramp.
    EXPECT_TRUE(Travels(agent, {2, 3, -8}, [&] { EXPECT_FALSE(agent.IsOnOffMeshLink()); }));

    agent.SetDestination({2, 0, -2});
    ASSERT_TRUE(RunUntil([&] { return agent.IsOnOffMeshLink(); }, 2));
    agent.SetDestination({5, 0, 0});
    // A destination given in mid-leap is accepted, but its path stays pending until the agent is
    // off the link.
    EXPECT_TRUE(agent.PathPending());
    EXPECT_TRUE(Travels(agent, {5, 0, 0}));
    EXPECT_FALSE(agent.PathPending());

    ASSERT_TRUE(agent.Warp({2, 3, -8}));
    // No destination is set after the warp: the agent still has (5, 0, 0) and heads for the link
    // again by itself. The second warp then has to break off the leap.
    ASSERT_TRUE(RunUntil([&] { return agent.IsOnOffMeshLink(); }, 2));
    agent.Warp({-8, 0, 0});
    Step();
    EXPECT_FALSE(agent.IsOnOffMeshLink());
    EXPECT_LT(Distance(At(agent), {-8, 0, 0}), 0.05f);
}

TEST_F(NavigationTest, ADestinationReadsBackAsTheReachableEndAndIsKeptWhileStoppedOrDisabled) {
    NavMeshAgent& agent = Agent({-8, 0, -3});
    agent.SetDestination({-30, 0, 3});
    const Vec3 end = agent.Destination();
    EXPECT_LT(Distance(end, {-9.7f, 0, 3}), 0.2f);

    agent.SetStopped(true);
    RunFor(1);
    EXPECT_LT(Distance(At(agent), {-8, 0, -3}), 0.01f);
    agent.SetStopped(false);

    agent.SetEnabled(false);
    agent.GetTransform().SetPosition({3, 1, 3});
    EXPECT_FALSE(agent.SetDestination({}) || agent.Warp({}) || agent.IsOnNavMesh());
    // Stopping a disabled agent has no lasting effect: once enabled, it walks to its old
    // destination without SetStopped(false).
    agent.SetStopped(true);
    RunFor(1);
    EXPECT_EQ(At(agent), Vec3(3, 1, 3));
    EXPECT_EQ(agent.Destination(), end);

    agent.SetEnabled(true);
    EXPECT_LT(Distance(At(agent), {3, 0, 3}), 0.01f);
    EXPECT_TRUE(RunUntil([&] { return Distance(At(agent), end) < 0.1f; }));

    Scenes::Current().Unload(house);
    Step(2);
    EXPECT_FALSE(agent.IsOnNavMesh() || NavMesh::SamplePosition(end, 9));
}

TEST_F(NavigationTest, AnAgentCanBeToldToLeaveItsTransformAlone) {
    NavMeshAgent& agent =
        Agent({3, 0, 3}, R"("updatePosition": false, "updateRotation": false, "stoppingDistance": 1)");
    agent.SetDestination({7, 0, 3});
    RunFor(3);
    // The simulated position stops 1 m, the stopping distance, before x = 7, while the transform
    // stays where it was.
    EXPECT_NEAR(agent.NextPosition().x, 6, 0.05f);
    EXPECT_EQ(At(agent), Vec3(3, 0, 3));
    EXPECT_EQ(agent.GetTransform().Forward(), kForward);
}

TEST_F(NavigationTest, TheLesserAgentGivesWayAndObstaclesAreSteeredRound) {
    NavMeshAgent& greater = Agent({2, 0, 2}, R"("avoidancePriority": 1)");
    NavMeshAgent& lesser = Agent({8, 0, 2});
    greater.SetDestination({8, 0, 2});
    EXPECT_TRUE(Travels(lesser, {2, 0, 2}, [&] {
        // The lower number has the higher priority, so this agent keeps to its straight line at z
        // = 2 and the other one has to go round it.
        EXPECT_NEAR(At(greater).z, 2, 0.01f);
        EXPECT_GT(Distance(At(greater), At(lesser)), 0.35f);
    }));

    Build(R"({"position": [2, 0, 5], "NavMeshObstacle": {"radius": 0.8}})");
    EXPECT_TRUE(Travels(lesser, {2, 0, 8}, [&] { EXPECT_GT(Distance(At(lesser), {2, 0, 5}), 0.9f); }));
    EXPECT_TRUE(Travels(lesser, At(greater))) << "a taken spot must not hold it off for ever";
}

TEST_F(NavigationTest, AThrongBornOnOneSpotAllGetsThroughTheDoor) {
    NavMeshAgent& first = Agent({-7, 0, -2});
    std::vector<NavMeshAgent*> throng{&first};
    while (throng.size() < 150) throng.push_back(&Instantiate(first));
    for (int i = 0; NavMeshAgent * agent : throng) {
        // Gives each agent a place of its own in a grid of ten columns, 0.65 m apart, and fifteen
        // rows, 0.9 m apart. Agent 37 gets x = 1.5 + 7 * 0.65 = 6.05 and z = -5 + 3 * 0.9 = -2.3.
        agent->SetDestination({1.5f + i % 10 * 0.65f, 0, -5 + i / 10 * 0.9f});
        ++i;
    }
    const auto allArrived = [&] {
        // An agent is struck off the first time it gets within 0.3 m of its goal and may be
        // jostled away later. What remains in the list at the end is the number that are stuck.
        std::erase_if(throng, [](NavMeshAgent* agent) { return Distance(At(*agent), agent->Destination()) < 0.3f; });
        return throng.empty();
    };
    EXPECT_TRUE(RunUntil(allArrived, 45)) << throng.size() << " are stuck";
}

}  // namespace
}  // namespace engine
