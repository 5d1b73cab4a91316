/*
 * Moves an object by its own steps while a navigation agent only plans the way. The agent is told
 * to write neither position nor rotation. The object turns towards the agent's next position, then
 * advances along its own forward axis, so a change of direction becomes a curve.
 */
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/describe.h"
#include "gameplay/flow/nav_mesh_utils.h"

using namespace engine;

/// Takes over from an agent, and follows it in curves: always straight ahead, and turning as it goes.
class SmoothAgentTurn final : public Component {
public:
    static void Describe(Type<SmoothAgentTurn>& type) { type.Found("navMeshAgent", &SmoothAgentTurn::navMeshAgent); }

private:
    static constexpr float kTurnRate = Degrees(50);  ///< A second.

    void OnCreate() override {
        navMeshAgent->SetUpdatePosition(false);
        navMeshAgent->SetUpdateRotation(false);
    }

    void Update() override {
        if (!navMeshAgent->IsEnabled()) return;
        Transform& own = GetTransform();
        const float seconds = Time::Delta();
        const Vec3 way = Normalized(navMeshAgent->NextPosition() - own.Position());
        if (const float angle = Angle(own.Forward(), way); angle > 0) {
            // Dividing by the angle left makes this a fixed turning rate instead of a fixed share
            // of the gap; the test above keeps the divisor from being zero.
            const Vec3 wanted = Slerp(own.Forward(), way, kTurnRate * seconds / angle);
            own.SetRotation(Slerp(own.Rotation(), LookRotation(wanted), seconds * navMeshAgent->AngularSpeed()));
        }
        const Vec3 ahead = own.Position() + own.Forward() * seconds * navMeshAgent->Speed();
        // Going straight ahead can lead off the agent's path, so the step is brought back to the
        // mesh.
        own.SetPosition(Tidewrack::NavMeshUtils::ClosestOnNavMesh(ahead, own.Position()));
    }

    Ref<NavMeshAgent> navMeshAgent;
};

ENGINE_TYPE(SmoothAgentTurn);
