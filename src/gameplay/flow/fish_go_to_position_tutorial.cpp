/*
 * Sends a nav mesh agent to a target transform when content invokes the GoToTarget operation.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/describe.h"

namespace Tidewrack {

using namespace engine;

/// Lets content send an agent to a fixed place.
class FishGoToPositionTutorial final : public Component {
public:
    static void Describe(Type<FishGoToPositionTutorial>& type) {
        type.Found("navMeshAgent", &FishGoToPositionTutorial::navMeshAgent)
            .Required("target", &FishGoToPositionTutorial::target)
            .Operation("GoToTarget", &FishGoToPositionTutorial::GoToTarget);
    }

    // The target's position is read once, so moving the target afterwards does not change the
    // destination until this is called again.
    void GoToTarget() { navMeshAgent->SetDestination(target->Position()); }

private:
    Ref<NavMeshAgent> navMeshAgent;
    Ref<Transform> target;
};

ENGINE_TYPE(FishGoToPositionTutorial);

}  // namespace Tidewrack
