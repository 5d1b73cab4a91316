#pragma once

#include "engine/motion/animator.h"
#include "kit/attachment_behaviours.h"

namespace kit {

/// What characters, screens and the kit's components ask of a weapon. The figures can be read from a template.
class WeaponBehaviour : public engine::Component {
public:
    /// Its key in the catalogue.
    virtual std::string_view GetName() const = 0;
    virtual engine::Sprite* GetSpriteBody() const = 0;
    virtual float GetMultiplierMovementSpeed() const = 0;
    virtual engine::AudioClip* GetAudioClipHolster() const = 0;
    virtual engine::AudioClip* GetAudioClipUnholster() const = 0;
    virtual engine::AudioClip* GetAudioClipReload() const = 0;
    virtual engine::AudioClip* GetAudioClipReloadEmpty() const = 0;
    virtual engine::AudioClip* GetAudioClipReloadOpen() const = 0;
    virtual engine::AudioClip* GetAudioClipReloadInsert() const = 0;
    virtual engine::AudioClip* GetAudioClipReloadClose() const = 0;
    virtual engine::AudioClip* GetAudioClipFireEmpty() const = 0;
    virtual engine::AudioClip* GetAudioClipBoltAction() const = 0;
    virtual engine::AudioClip* GetAudioClipFire() const = 0;
    virtual int GetAmmunitionCurrent() const = 0;
    virtual int GetAmmunitionTotal() const = 0;
    /// The least that a shot deals.
    virtual float GetDamage() const = 0;
    /// It is loaded one round at a time.
    virtual bool HasCycledReload() const = 0;
    /// That of its own moving parts.
    virtual engine::Animator* GetAnimator() const = 0;
    virtual bool CanReloadAimed() const = 0;
    virtual bool IsAutomatic() const = 0;
    virtual bool HasAmmunition() const = 0;
    virtual bool IsFull() const = 0;
    virtual bool IsBoltAction() const = 0;
    virtual bool GetAutomaticallyReloadOnEmpty() const = 0;
    virtual float GetAutomaticallyReloadOnEmptyDelay() const = 0;
    virtual bool CanReloadWhenFull() const = 0;
    /// Rounds a minute.
    virtual float GetRateOfFire() const = 0;
    /// Degrees.
    virtual float GetSpread() const = 0;
    virtual float GetFieldOfViewMultiplierAim() const = 0;
    virtual float GetFieldOfViewMultiplierAimWeapon() const = 0;
    /// For the arms that hold it.
    virtual engine::AnimatorController* GetAnimatorController() const = 0;
    virtual WeaponAttachmentManagerBehaviour* GetAttachmentManager() const = 0;

    /// One pull of the trigger.
    virtual void Fire(float spreadMultiplier) = 0;
    /// Plays its own part of a reload; the rounds come through `FillAmmunition`.
    virtual void Reload() = 0;
    /// 0 fills the magazine.
    virtual void FillAmmunition(int amount) = 0;
    virtual void SetSlideBack(int back) = 0;
    virtual void EjectCasing() = 0;

    /// The state that a reload would begin with now, in its own animator and in that of the arms.
    const char* ReloadState() const {
        return HasCycledReload() ? "Reload Open" : HasAmmunition() ? "Reload" : "Reload Empty";
    }
};

}  // namespace kit
