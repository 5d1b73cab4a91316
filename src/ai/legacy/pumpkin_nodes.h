/*
 * Gives the pumpkin's behaviour tree its leaves, with builder mix-ins to add them. One node only
 * listens: while it runs, each find of the aim handler goes on to Launch, which ignores finds made
 * during a throw. The other takes rotation over from the navigation agent. Both rely on OnExit to
 * undo what OnStart set up.
 */
#pragma once

#include "ai/legacy/pumpkin.h"
#include "engine/core/time.h"

namespace Tidewrack::BT {

/// Throws at whatever the pumpkin's aim finds, until it is ended.
class PumpkinShoot final : public engine::bt::Action {
public:
    explicit PumpkinShoot(Pumpkin& pumpkin) : pumpkin(pumpkin) {}

private:
    void OnStart() override {
        pumpkin->GetAutoAimHandler()->FoundTarget.Add(
            this, [this](const AimArgs& aim) { pumpkin->Launch(aim.target->AimedTransform()); });
    }
    engine::bt::NodeStatus OnUpdate() override { return engine::bt::NodeStatus::Continue; }
    void OnExit() override { pumpkin->GetAutoAimHandler()->FoundTarget.Remove(this); }

    engine::Ref<Pumpkin> pumpkin;
};

/// Stands still and turns the whole body to the target, up and down too. Succeeds once it faces it.
class RotateToTarget final : public NavMeshAction {
public:
    RotateToTarget(const ISeekData& seekData, engine::NavMeshAgent& agent)
        : NavMeshAction(agent, kArrived, kStopOnEnd), seekData(seekData) {}

private:
    void OnInit() override { ownerTransform = OwnerObject().GetTransform(); }

    void OnStart() override {
        // Its own position as destination leaves the agent nowhere to go. Without the next line,
        // the agent would compete with OnUpdate over the rotation.
        navMeshAgent->SetDestination(ownerTransform->Position());
        navMeshAgent->SetUpdateRotation(false);
    }

    engine::bt::NodeStatus OnUpdate() override {
        using namespace engine;
        if (!seekData.Target()) return bt::NodeStatus::Failure;
        const Quat facing = LookRotation(seekData.Target()->AimedTransform().Position() - ownerTransform->Position());
        const Quat before = ownerTransform->Rotation();
        // The turn is capped per tick: an angular speed of 120 and a tick of 0.1 s allow 12, so a
        // gap of 30 closes by 12, 12 and 6. The fourth tick changes nothing, and that ends the
        // node.
        ownerTransform->SetRotation(RotateTowards(before, facing, navMeshAgent->AngularSpeed() * Time::Delta()));
        return ContinueWhile(Angle(before, ownerTransform->Rotation()) > 0);
    }

    void OnExit() override {
        NavMeshAction::OnExit();
        navMeshAgent->SetUpdateRotation(true);
    }

    // Held by reference, so the data must outlive the node.
    const ISeekData& seekData;
    engine::Ref<engine::Transform> ownerTransform;
};

template <class B>
struct PumpkinShootBuilderExtensions {
    B& PumpkinShoot(Pumpkin& pumpkin, std::string name = "PumpkinShoot") {
        return AddNode<BT::PumpkinShoot>(this, name, pumpkin);
    }
};

template <class B>
struct SoldierRotateToTargetBuilderExtensions {
    B& RotateToTarget(const ISeekData& data, engine::NavMeshAgent& agent, std::string name = "RotateToTarget") {
        return AddNode<BT::RotateToTarget>(this, name, data, agent);
    }
};

}  // namespace Tidewrack::BT
