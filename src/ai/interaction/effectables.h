#pragma once

#include "ai/interaction/effector.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "gameplay/combat/characters/character.h"
#include "kit/movement_behaviour.h"

/// A body that is blocked by switching off whatever moves it.
class EffectableBase : public engine::Component, public virtual Corvale::IEffectable {
public:
    engine::Transform& MovedTransform() const override { return Owner(); }
    bool IsInteracting() const final { return isInteracting; }
    Effector* GetEffector() const final { return effector; }
    void StartBlockMover(Effector& used) override;
    void EndBlockMover() override;

private:
    virtual void SetMoverEnabled(bool value) = 0;

    bool isInteracting = false;
    engine::Ref<Effector> effector;
};

/// For a body that the agent on or above its object moves.
class AIEffectable : public EffectableBase {
public:
    engine::Transform& Owner() const final { return navMeshAgent->GetTransform(); }

private:
    void OnCreate() final { navMeshAgent = GetInParents<engine::NavMeshAgent>(); }
    void SetMoverEnabled(bool value) final;

    engine::Ref<engine::NavMeshAgent> navMeshAgent;
};

/// An agent's body that hide boxes take in.
class AIHiderEffectable final : public AIEffectable, public Quorvel::Skitterden::IHider {
public:
    engine::Object& GetObject() const override { return Component::GetObject(); }
};

/// For a body that the kit's movement carries.
class PlayerEffectable final : public EffectableBase {
public:
    static void Describe(engine::Type<PlayerEffectable>& type);

    engine::Transform& Owner() const override { return *owner; }
    void SetOwner(engine::Transform& value) { owner = value; }

private:
    void OnCreate() override { movement = GetInParents<kit::MovementBehaviour>(); }
    void SetMoverEnabled(bool value) override { movement->SetEnabled(value); }

    engine::Ref<engine::Transform> owner;
    engine::Ref<kit::MovementBehaviour> movement;
};

namespace Quorvel::Skitterden {

/// For a character that moves itself. It goes on a child of the character.
class Effectable final : public EffectableBase {
public:
    engine::Transform& Owner() const override { return *engine::Ref(GetTransform().Parent()); }

private:
    void OnCreate() override { character = GetInParents<Tidewrack::Character>(); }
    void SetMoverEnabled(bool value) override { character->SetEnabled(value); }

    engine::Ref<Tidewrack::Character> character;
};

}  // namespace Quorvel::Skitterden
