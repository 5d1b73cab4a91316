/*
 * Declares a behaviour-tree action that chases one character, and a mixin that gives a tree
 * builder a call to add it.
 */
#pragma once

#include "ai/behaviour/builder.h"

namespace Quorvel::Skitterden {

/// Runs after whoever was nearest at its start, until it has caught up or they are gone.
class ChaseClosestTarget final : public Tidewrack::NavMeshAction {
public:
    // `targets` may be null, which OnStart checks for; the agent is a reference and has to exist.
    ChaseClosestTarget(CharacterValueList* targets, engine::NavMeshAgent& navMeshAgent, float arriveDistance,
                       bool shouldStopOnEnd)
        : NavMeshAction(navMeshAgent, arriveDistance, shouldStopOnEnd), targets(targets) {}

private:
    void OnStart() override;
    engine::bt::NodeStatus OnUpdate() override;

    engine::Ref<CharacterValueList> targets;
    // Picked in OnStart and kept through the updates, even if someone else comes nearer.
    engine::Ref<Tidewrack::Character> closestCharacter;
};

template <class B>
struct ChaseClosestTargetBuilderExtensions {
    B& ChaseClosest(CharacterValueList* targets, engine::NavMeshAgent& agent, float arriveDistance, bool stopOnEnd,
                    std::string name = "ChaseClosest") {
        // What follows the name is passed on to the constructor, so the order has to match it.
        return Tidewrack::BT::AddNode<ChaseClosestTarget>(this, name, targets, agent, arriveDistance, stopOnEnd);
    }
};

}  // namespace Quorvel::Skitterden
