/*
 * Checks how a point is snapped to the navigation mesh and how the guide's line and arrow lead to
 * a target. The floor is built first, since both need a mesh to work on. The second test then
 * takes the targets away one by one and sees the same guide turn to the other and finally hide.
 */
#include "gameplay/flow/nav_mesh_utils.h"
#include "gameplay/flow/target_tracker.h"
#include "support/insect_test.h"

namespace test {
namespace {

using namespace engine;
using namespace Tidewrack;
using Guidance = InsectTest;

TEST_F(Guidance, SnappingReachesEightyMetres) {
    BuildFloor();
    // The mesh ends near x = 20, so this point is 50 metres off and still snaps, while one at 110
    // is 90 off and does not.
    EXPECT_NEAR(NavMeshUtils::ClosestOnNavMesh({70, 0, 0}).x, 20, 0.7f);
    Vec3 point{110, 0, 0};
    // Input and output are the same variable: a failed search must leave it as it was.
    EXPECT_FALSE(NavMeshUtils::ClosestOnNavMesh(point, &point));
    EXPECT_EQ(point.x, 110);
}

TEST_F(Guidance, TheLineLeadsToTheNearestTargetAndKeepsNothingOfAnEarlierPath) {
    BuildFloor(R"(, {"position": [0, 1, 4], "BoxCollider": {"size": [4, 4, 1]}},
        {"name": "Behind", "position": [0, 0, 8], "Tidewrack.TrackableTransform": {}},
        {"name": "Open", "position": [-9, 0, 0], "Tidewrack.TrackableTransform": {}},
        {"template": "levels/guide", "Tidewrack.TargetTracker": {"targets": ["@Open", "@Behind"]}})");
    const LineRenderer& line = Named<LineRenderer>("Line");
    // The way to Behind bends around the box. Behind is second in the list but 8 away against 9,
    // so distance decides and not order.
    EXPECT_GE(line.PositionCount(), 5);
    EXPECT_LT(Distance(line.Positions().back(), Vec3(0, 0, 8)), 0.2f);

    DestroyNow(Named("Behind"));
    Step();
    std::vector<int> xs;
    for (const Vec3& point : line.Positions()) xs.push_back(RoundToInt(point.x));
    // A straight way has four points, with the inner two a metre from either end. A fifth would be
    // left over from the bent path.
    EXPECT_EQ(xs, (std::vector{0, -1, -8, -9}));

    Named<TargetTracker>("Guide").SetExactPosition(false);
    RunFor(1);
    // Without an exact position the arrow's child stays 3 units from it, in the direction of Open
    // on the left.
    EXPECT_LT(Distance(Named("Arrow").GetTransform().Child(0).Position(),
                       Named("Arrow").GetTransform().Position() - kRight * 3.0f),
              0.1f);

    DestroyNow(Named("Open"));
    Step();
    EXPECT_EQ(line.PositionCount(), 0);
    EXPECT_FALSE(Named("Arrow").IsActiveSelf());
}

}  // namespace
}  // namespace test
