/*
 * Keeps an agent on the move without a behaviour tree: whenever it is within a metre of its
 * destination, it gets another random one.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/describe.h"
#include "gameplay/flow/nav_mesh_utils.h"
#include "sdk/utilities/quorvel_extensions.h"

using namespace engine;

/// Sends an agent from one random place around the world's origin to the next.
class DemoCockroach final : public Component {
public:
    static void Describe(Type<DemoCockroach>& type) { type.Found("navMeshAgent", &DemoCockroach::navMeshAgent); }

private:
    static constexpr float kArrived = 1;
    static constexpr int kRange = 30;

    void OnCreate() override { destination = GetTransform().Position(); }

    void Update() override {
        if (Distance(GetTransform().Position(), navMeshAgent->Destination()) > kArrived) return;
        const Vec3 spread = QuorvelExtensions::ToVectorXZ(Random::InsideUnitCircle());
        // A point in the unit circle times a whole number from 0 to 29: (0.5, 0) times 20 lies 10
        // m from the world's origin, wherever the insect is. Multiplying two random factors crowds
        // the points towards the middle.
        const Vec3 point = spread * static_cast<float>(Random::Range(0, kRange));
        destination = Tidewrack::NavMeshUtils::ClosestOnNavMesh(point, destination);
        navMeshAgent->SetDestination(destination);
    }

    Ref<NavMeshAgent> navMeshAgent;
    Vec3 destination;
};

ENGINE_TYPE(DemoCockroach);
