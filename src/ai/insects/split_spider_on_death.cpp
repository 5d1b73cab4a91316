/*
 * When the parent dies, smaller spiders appear where it stands and run off in evenly spaced
 * directions, the first along its heading. Each child's `Spider` stays switched off during the
 * run, while a routine watches the distance left and switches it on at arrival. The routine is
 * started through `RoutineHost`, not on the parent, which is dying.
 */
#include "ai/insects/split_spider_on_death.h"

#include "ai/behaviour/nav_mesh_action.h"
#include "ai/insects/spider_animation.h"
#include "engine/scene/describe.h"
#include "gameplay/flow/nav_mesh_utils.h"
#include "sdk/utilities/quorvel_extensions.h"
#include "sdk/utilities/routine_host.h"

namespace Quorvel::Skitterden {

using namespace engine;
using namespace Tidewrack;

namespace {

const Vec2i kMetresToRun{5, 15};
constexpr float kSqrArrived = 0.5f;

// The `Ref` is tested each frame because the child can be destroyed on its way. One that dies on
// the run is never switched on.
Routine WakeOnArrival(Ref<Spider> child) {
    while (child && child->GetCharacterHealth().IsAlive()) {
        if (NavMeshAgent& agent = *child->GetNavMeshAgent(); SqrDistanceLeft(agent) < kSqrArrived) {
            child->SetEnabled(true);
            agent.SetObstacleAvoidance(ObstacleAvoidance::Low);
            co_return;
        }
        co_await NextFrame();
    }
}

}  // namespace

ENGINE_TYPE(SplitSpiderOnDeath);

void SplitSpiderOnDeath::Describe(Type<SplitSpiderOnDeath>& type) {
    type.Found("characterHealth", &SplitSpiderOnDeath::characterHealth)
        .Required("smallerSpiderPrefab", &SplitSpiderOnDeath::smallerSpiderPrefab)
        .Count("spiderSpawnCount", &SplitSpiderOnDeath::spiderSpawnCount);
}

std::vector<Vec3> SplitSpiderOnDeath::GetCircleDirection(int length, float startAngle) {
    std::vector<Vec3> directions;
    for (int i = 0; i < length; ++i) {
        // The division is between integers: 4 gives steps of 90 degrees, while 7 gives steps of 51
        // and leaves 54 between the last and the first. A length of zero never gets here.
        directions.push_back(QuorvelExtensions::GetVectorFromAngle(startAngle + static_cast<float>(360 / length * i)));
    }
    return directions;
}

void SplitSpiderOnDeath::OnCreate() {
    characterHealth->OnDie.AddOnce(this, &SplitSpiderOnDeath::OnDie);
}

void SplitSpiderOnDeath::OnDie() {
    const float heading = QuorvelExtensions::GetAngleFromVector(GetTransform().Forward());
    for (const Vec3& direction : GetCircleDirection(spiderSpawnCount, heading)) SendChild(direction);
}

void SplitSpiderOnDeath::SendChild(Vec3 direction) {
    const Vec3 origin = GetTransform().Position();
    Spider& child = Instantiate(*smallerSpiderPrefab, {origin, LookRotation(direction)});
    // Switched off before the object becomes active, so that its behaviour cannot replace the
    // destination set below.
    child.SetEnabled(false);
    child.GetObject().SetActive(true);

    NavMeshAgent& agent = *child.GetNavMeshAgent();
    const float distance = static_cast<float>(QuorvelExtensions::Random(kMetresToRun));
    // The children all start from one point and would push each other aside; `WakeOnArrival` turns
    // avoidance on again.
    agent.SetObstacleAvoidance(ObstacleAvoidance::None);
    agent.SetDestination(NavMeshUtils::ClosestOnNavMesh(origin + direction * distance));
    child.Animator()->SetFloat(SpiderParameter::kMovement, agent.Speed());
    RoutineHost::StartRoutine(WakeOnArrival(child));
}

}  // namespace Quorvel::Skitterden
