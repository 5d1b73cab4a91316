#pragma once

#include "engine/scene/channel.h"
#include "gameplay/combat/characters/character_health.h"
#include "kit/character_behaviour.h"

namespace engine {
class NavMeshAgent;
}

/// Marks an enemy: a level is won when none is left.
class IMonster {
public:
    virtual ~IMonster() = default;
    /// Null for one that never moves.
    virtual engine::NavMeshAgent* GetNavMeshAgent() const = 0;
};

/// Marks the player and the soldiers, whom monsters hunt.
class IPerson {
public:
    virtual ~IPerson() = default;
};

namespace Tidewrack {

/// The base of everyone who has health. It carries nothing and does nothing.
class Character : public kit::CharacterBehaviour {
public:
    static void Describe(engine::Type<Character>& type);

    CharacterHealth& GetCharacterHealth() const { return *characterHealth; }
    /// What lines of sight run to; its own transform unless set.
    engine::Transform& HeadTransform() const { return headTransform ? *headTransform : GetTransform(); }
    engine::Animator* Animator() const { return characterAnimator; }

    int GetShotsFired() const override { return 0; }
    bool IsLowered() const override { return false; }
    engine::Camera* GetCameraWorld() const override { return nullptr; }
    engine::Camera* GetCameraDepth() const override { return nullptr; }
    kit::InventoryBehaviour* GetInventory() const override { return nullptr; }
    int GetGrenadesCurrent() const override { return 0; }
    int GetGrenadesTotal() const override { return 0; }
    bool IsRunning() const override { return false; }
    bool IsHolstered() const override { return false; }
    bool IsCrouching() const override { return false; }
    bool IsReloading() const override { return false; }
    bool IsThrowingGrenade() const override { return false; }
    bool IsMeleeing() const override { return false; }
    bool IsAiming() const override { return false; }
    bool IsCursorLocked() const override { return false; }
    bool IsTutorialTextVisible() const override { return false; }
    engine::Vec2 GetInputMovement() const override { return {}; }
    float GetMovementBoostMultiplier() const override { return 1; }
    engine::Vec2 GetInputLook() const override { return {}; }
    kit::AudioClips GetAudioClipsGrenadeThrow() const override { return {}; }
    kit::AudioClips GetAudioClipsMelee() const override { return {}; }
    bool IsInspecting() const override { return false; }
    bool IsHoldingButtonFire() const override { return false; }

    void EjectCasing() override {}
    void FillAmmunition(int) override {}
    void Grenade() override {}
    void SetActiveMagazine(int) override {}
    void AnimationEndedBolt() override {}
    void AnimationEndedReload() override {}
    void AnimationEndedGrenadeThrow() override {}
    void AnimationEndedMelee() override {}
    void AnimationEndedInspect() override {}
    void AnimationEndedHolster() override {}
    void SetSlideBack(int) override {}
    void SetActiveKnife(int) override {}
    virtual void SetMovementBoost(float /*movementBoost*/) {}

protected:
    engine::Ref<engine::Animator> characterAnimator;

private:
    engine::Ref<CharacterHealth> characterHealth;
    engine::Ref<engine::Transform> headTransform;
};

/// The character that a collider belongs to through its rigid body or as its character controller; else null.
Character* CharacterOf(const engine::Collider& collider);

}  // namespace Tidewrack

class CharacterEvent final : public engine::Channel<engine::Ref<Tidewrack::Character>> {};
