#pragma once

#include "engine/navigation/nav_mesh_agent.h"
#include "gameplay/combat/characters/shooter.h"

namespace Tidewrack {

/// An armed character that an agent moves. It has no mind of its own.
class Bot : public Shooter {
public:
    static void Describe(engine::Type<Bot>& type);

    engine::NavMeshAgent& GetNavMeshAgent() const { return *navMeshAgent; }

private:
    void LateUpdate() override;
    void FeedAnimator();

    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    float dampTimeLocomotion = 0.15f;
    float optimalMovementSpeed = 3;
};

}  // namespace Tidewrack
