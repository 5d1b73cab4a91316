/*
 * Provides the two tree nodes peculiar to fish, and the builder extensions that add them. Both
 * turn an event into a flag that the next tick reads: one waits for the fish's attack to finish,
 * the other for a target to enter a box.
 */
#pragma once

#include "ai/legacy/fish.h"

namespace Tidewrack::BT {

/// A fish's attack, from the wind-up until it has recovered.
class Tidewrack final : public engine::bt::Action {
public:
    // The owner must be a `Fish`; the reference cast throws `std::bad_cast` otherwise.
    explicit Tidewrack(const ISeekData& data) : fish(dynamic_cast<Fish&>(data.Owner())) {
        fish->AttackFinished.Add(this, [this] { isFinishedAttacking = true; });
    }

private:
    void OnStart() override {
        // Its own position as the destination keeps the fish from walking on during the attack.
        fish->GetNavMeshAgent()->SetDestination(OwnerObject().GetTransform().Position());
        fish->Attack();
        isFinishedAttacking = false;
    }
    engine::bt::NodeStatus OnUpdate() override { return ContinueWhile(!isFinishedAttacking); }
    void OnExit() override { isFinishedAttacking = false; }

    engine::Ref<Fish> fish;
    bool isFinishedAttacking = false;
};

/// Succeeds once for all the targets that have entered a box since its last tick; the last becomes the target.
class WaitForTrigger final : public engine::bt::Action {
public:
    WaitForTrigger(engine::BoxCollider& boxCollider, ITargetData& targetData)
        : boxCollider(boxCollider), targetData(targetData) {}

private:
    // Listens from the start, not just while ticked. An entry changes the target at once, and its
    // flag waits for the next tick. Colliders without an `ITarget` are ignored.
    void OnInit() override {
        boxCollider->TriggerEntered.Add(this, [this](engine::Collider& other) {
            ITarget* target = other.Get<ITarget>();
            if (!target) return;
            targetData.SetTarget(target);
            wasTriggered = true;
        });
    }
    engine::bt::NodeStatus OnUpdate() override { return SucceedIf(std::exchange(wasTriggered, false)); }

    engine::Ref<engine::BoxCollider> boxCollider;
    ITargetData& targetData;
    bool wasTriggered = false;
};

template <class B>
struct TidewrackBuilderExtensions {
    B& Tidewrack(const ISeekData& data, std::string name = "Tidewrack") {
        return AddNode<BT::Tidewrack>(this, name, data);
    }
};

template <class B>
struct WaitForTriggerExtensions {
    B& WasTriggered(engine::BoxCollider& box, ITargetData& data, std::string name = "WasTriggered") {
        return AddNode<WaitForTrigger>(this, name, box, data);
    }
};

}  // namespace Tidewrack::BT
