#pragma once

#include "ai/behaviour/builder.h"
#include "ai/insects/ai_position_handler.h"

namespace Quorvel::Skitterden {

/// Flees from the target in short dashes, now and then into a household object, until it has been safe for `runTime`
/// seconds.
class RunAway final : public Tidewrack::NavMeshAction {
public:
    /// Without an interactor it never hides.
    RunAway(AIPositionHandler& aiPositionHandler, Tidewrack::BT::ISeekData& seekData,
            engine::NavMeshAgent& navMeshAgent, float arriveDistance, bool shouldStopOnEnd,
            Corvale::Hushnook::IInteractor* interactor, float runTime);

private:
    void OnStart() override;
    void OnExit() override;
    engine::bt::NodeStatus OnUpdate() override;

    void RefreshSafeTime(engine::Vec3 threat);
    void ChooseDestination(engine::Vec3 threat);
    /// Away from the threat and clear of walls, if it can be. Zero while the agent is disabled.
    engine::Vec3 FindDirection(engine::Vec3 threat) const;
    void TryToHide();
    /// False when it is in nothing.
    bool LeaveHidingPlace();
    Corvale::IEffectable* Body() const { return interactor ? interactor->GetEffectable() : nullptr; }

    engine::Ref<AIPositionHandler> aiPositionHandler;
    Tidewrack::BT::ISeekData& seekData;
    engine::Ref<Corvale::Hushnook::IInteractor> interactor;
    float runTime;

    bool positionSet = false;
    engine::Ref<Corvale::Hushnook::IInteractable> interactable;  ///< The hiding place that it is heading for.
    bool interacting = false;
    float safeTime = 0;  ///< The flight may end after this.
    bool wasHit = false;
};

template <class B>
struct RunAwayBuilderExtensions {
    B& RunAway(AIPositionHandler& positions, Tidewrack::BT::ISeekData& data, engine::NavMeshAgent& agent,
               float arriveDistance, bool stopOnEnd, Corvale::Hushnook::IInteractor* interactor,
               std::string name = "RunAway") {
        constexpr float kRunTime = 5;
        return Tidewrack::BT::AddNode<Skitterden::RunAway>(this, name, positions, data, agent, arriveDistance,
                                                           stopOnEnd, interactor, kRunTime);
    }
};

}  // namespace Quorvel::Skitterden
