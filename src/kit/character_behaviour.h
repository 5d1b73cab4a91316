/*
 * Sets the contract between a character and the parts around it. Components such as the camera,
 * crosshair, arms and laser read its state through the getters, while animations report back
 * through the event methods. HeldWeapon joins the character to its inventory and gives null both
 * when there is no inventory and when nothing is equipped, so callers need one check for the two
 * cases.
 */
#pragma once

#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/math/vector.h"
#include "engine/render/camera.h"
#include "kit/inventory_behaviour.h"

namespace kit {

using AudioClips = std::span<const engine::Ref<engine::AudioClip>>;

/// What the kit's components ask of a character, and what its animations tell it.
class CharacterBehaviour : public engine::Component {
protected:
    // These empty bodies let a subclass override just the steps it uses, and call the base version
    // from its own.
    void OnCreate() override {}
    void Start() override {}
    void Update() override {}
    void LateUpdate() override {}

public:
    static void Describe(engine::Type<CharacterBehaviour>& type);

    /// In the present burst.
    virtual int GetShotsFired() const = 0;
    virtual bool IsLowered() const = 0;
    virtual engine::Camera* GetCameraWorld() const = 0;
    /// Draws the arms and the held weapon.
    virtual engine::Camera* GetCameraDepth() const = 0;
    // May be null, which HeldWeapon allows for.
    virtual InventoryBehaviour* GetInventory() const = 0;
    virtual int GetGrenadesCurrent() const = 0;
    virtual int GetGrenadesTotal() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsHolstered() const = 0;
    virtual bool IsCrouching() const = 0;
    virtual bool IsReloading() const = 0;
    virtual bool IsThrowingGrenade() const = 0;
    virtual bool IsMeleeing() const = 0;
    virtual bool IsAiming() const = 0;
    // While this is false, CameraLook ignores the look input.
    virtual bool IsCursorLocked() const = 0;
    virtual bool IsTutorialTextVisible() const = 0;
    virtual engine::Vec2 GetInputMovement() const = 0;
    virtual float GetMovementBoostMultiplier() const = 0;
    /// This frame's turn, not a rate.
    virtual engine::Vec2 GetInputLook() const = 0;
    virtual AudioClips GetAudioClipsGrenadeThrow() const = 0;
    // A view and not a copy: the character must keep the clips alive while it is used. It may be
    // empty.
    virtual AudioClips GetAudioClipsMelee() const = 0;
    virtual bool IsInspecting() const = 0;
    virtual bool IsHoldingButtonFire() const = 0;

    // Animation events.
    virtual void EjectCasing() = 0;
    /// 0 fills the magazine.
    virtual void FillAmmunition(int amount) = 0;
    virtual void Grenade() = 0;
    virtual void SetActiveMagazine(int active) = 0;
    virtual void AnimationEndedBolt() = 0;
    virtual void AnimationEndedReload() = 0;
    virtual void AnimationEndedGrenadeThrow() = 0;
    virtual void AnimationEndedMelee() = 0;
    virtual void AnimationEndedInspect() = 0;
    virtual void AnimationEndedHolster() = 0;
    virtual void SetSlideBack(int back) = 0;
    virtual void SetActiveKnife(int active) = 0;

    /// The weapon in hand, or null.
    WeaponBehaviour* HeldWeapon() const { return GetInventory() ? GetInventory()->GetEquipped() : nullptr; }
};

}  // namespace kit
