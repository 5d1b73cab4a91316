#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/widgets/sprite.h"

namespace kit {

/// A sight: what aiming does to the view, the spread and the weapon's pose.
class ScopeBehaviour : public engine::Component {
public:
    // The multipliers hold while aiming.
    virtual float GetMultiplierMouseSensitivity() const = 0;
    virtual float GetMultiplierSpread() const = 0;
    /// How the held weapon is moved, and turned in degrees, to bring the sight before the eye.
    virtual engine::Vec3 GetOffsetAimingLocation() const = 0;
    virtual engine::Vec3 GetOffsetAimingRotation() const = 0;
    virtual float GetFieldOfViewMultiplierAim() const = 0;
    virtual float GetFieldOfViewMultiplierAimWeapon() const = 0;
    virtual engine::Sprite* GetSprite() const = 0;
    virtual float GetSwayMultiplier() const = 0;
    virtual void OnAim() = 0;
    virtual void OnAimStop() = 0;
};

/// Says how many rounds a weapon holds.
class MagazineBehaviour : public engine::Component {
public:
    virtual int GetAmmunitionTotal() const = 0;
    virtual engine::Sprite* GetSprite() const = 0;
};

/// Gives a weapon's shots their sound and their flash.
class MuzzleBehaviour : public engine::Component {
public:
    /// Where shots come out.
    virtual engine::Transform& GetSocket() const = 0;
    virtual engine::Sprite* GetSprite() const = 0;
    virtual engine::AudioClip* GetAudioClipFire() const = 0;
    virtual engine::ParticleSystem* GetParticlesFire() const = 0;
    virtual int GetParticlesFireCount() const = 0;
    virtual engine::Light* GetFlashLight() const = 0;
    virtual float GetFlashLightDuration() const = 0;
    /// Plays the flash.
    virtual void Effect() = 0;
};

/// A beam that shows where the weapon points.
class LaserBehaviour : public engine::Component {
public:
    virtual engine::Sprite* GetSprite() const = 0;
    virtual bool ShouldTurnOffWhileRunning() const = 0;
    virtual bool ShouldTurnOffWhileAiming() const = 0;
    virtual void Toggle() = 0;
    /// Shows the beam again after `Hide`, if it is switched on.
    virtual void Reapply() = 0;
    virtual void Hide() = 0;
};

/// Only for show.
class GripBehaviour : public engine::Component {
public:
    virtual engine::Sprite* GetSprite() const = 0;
};

/// Holds the attachments of one weapon. Any of them may be missing.
class WeaponAttachmentManagerBehaviour : public engine::Component {
public:
    virtual ScopeBehaviour* GetEquippedScope() const = 0;
    virtual ScopeBehaviour* GetEquippedScopeDefault() const = 0;
    virtual MagazineBehaviour* GetEquippedMagazine() const = 0;
    virtual MuzzleBehaviour* GetEquippedMuzzle() const = 0;
    virtual LaserBehaviour* GetEquippedLaser() const = 0;
    virtual GripBehaviour* GetEquippedGrip() const = 0;
    virtual void EquipScope(ScopeBehaviour& value) = 0;
    virtual void EquipMagazine(MagazineBehaviour& value) = 0;
    virtual void EquipMuzzle(MuzzleBehaviour& value) = 0;
    virtual void EquipLaser(LaserBehaviour& value) = 0;
    virtual void EquipGrip(GripBehaviour& value) = 0;

    engine::Event<> AttachmentReplaced;
};

}  // namespace kit
