/*
 * Drives a bare DetourCrowd over the walk mesh that the current crowd already uses. The
 * constructor sizes the crowd, sets its avoidance sampling, then adds the agents and gives each a
 * first target. Step redirects the agents that have arrived before it moves the crowd on. Start
 * and target points both come from RandomPoint. The mesh is held by reference, so it must outlive
 * this object.
 */
#include "bare_crowd.h"

#include <DetourCommon.h>

#include "engine/core/random.h"
#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/content.h"

namespace bench {

using namespace engine;

namespace {

// As in `engine::Crowd` and `engine::Avoidance`, at the quality that spiders use.
constexpr float kRadius = 0.3f;
constexpr float kStorey = 1.5f;
constexpr float kSight = 2.5f;
constexpr dtObstacleAvoidanceParams kSampling{.velBias = 0.5f,
                                              .weightDesVel = 2,
                                              .weightCurVel = 0.75f,
                                              .weightSide = 0.75f,
                                              .weightToi = 2.5f,
                                              .horizTime = 1.5f,
                                              .adaptiveDivs = 7,
                                              .adaptiveRings = 2,
                                              .adaptiveDepth = 2};

constexpr float kArrived = 0.1f;  ///< Squared metres, as on a spider's patrol.

}  // namespace

BareCrowd::BareCrowd(int count) : mesh(*Crowd::Current().Mesh()) {
    const auto& spider = Content::Current().Load<NavMeshAgent>("spiders/plain");
    crowd.init(count, kRadius, &mesh.Polygons());
    // Must follow `init`, which resets the sampling slots. The agents' `obstacleAvoidanceType`,
    // left out of the settings below, is zero and so selects slot 0.
    crowd.setObstacleAvoidanceParams(0, &kSampling);

    const dtCrowdAgentParams settings{.radius = kRadius,
                                      .height = kStorey,
                                      .maxAcceleration = spider.Acceleration(),
                                      .maxSpeed = spider.Speed(),
                                      .collisionQueryRange = kSight,
                                      .updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE};
    for (int i = 0; i < count; ++i) {
        const MeshPoint start = RandomPoint();
        SendOn(crowd.addAgent(&start.position.x, &settings));
    }
}

void BareCrowd::Step(float seconds) {
    for (int i = 0; i < crowd.getAgentCount(); ++i) {
        const dtCrowdAgent& agent = *crowd.getAgent(i);
        // Measured over the ground plane, ignoring height; 0.1 squared metres is about 0.32 m.
        if (dtVdist2DSqr(agent.npos, agent.targetPos) < kArrived) SendOn(i);
    }
    crowd.update(seconds, nullptr);
}

MeshPoint BareCrowd::RandomPoint() const {
    MeshPoint point;
    // Detour takes a plain function pointer, so the lambda captures nothing. The polygon and the
    // point on it come out together, as `requestMoveTarget` needs both.
    mesh.Query().findRandomPoint(
        &mesh.AnyArea(), [] { return Random::Value(); }, &point.polygon, &point.position.x);
    return point;
}

void BareCrowd::SendOn(int agent) {
    const MeshPoint target = RandomPoint();
    crowd.requestMoveTarget(agent, target.polygon, &target.position.x);
}

}  // namespace bench
