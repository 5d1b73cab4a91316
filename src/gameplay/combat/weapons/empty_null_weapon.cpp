/*
 * Implements the weapon interface with neutral answers and no state, so that a slot can hold an
 * object where there is no real weapon. Assets come back as null, counts and damage as zero,
 * yes-or-no questions as false, and multipliers as one, while the actions do nothing.
 */
#include "engine/scene/describe.h"
#include "kit/weapon_behaviour.h"

/// A weapon that is none: for a slot that has to hold something.
class EmptyNullWeapon final : public kit::WeaponBehaviour {
public:
    std::string_view GetName() const override { return {}; }
    // Callers have to allow for null here and from the other getters that return a pointer.
    engine::Sprite* GetSpriteBody() const override { return nullptr; }
    // As a factor, 1 leaves a speed of 5 at 5, where 0 would bring the holder to a stop.
    float GetMultiplierMovementSpeed() const override { return 1; }
    engine::AudioClip* GetAudioClipHolster() const override { return nullptr; }
    engine::AudioClip* GetAudioClipUnholster() const override { return nullptr; }
    engine::AudioClip* GetAudioClipReload() const override { return nullptr; }
    engine::AudioClip* GetAudioClipReloadEmpty() const override { return nullptr; }
    engine::AudioClip* GetAudioClipReloadOpen() const override { return nullptr; }
    engine::AudioClip* GetAudioClipReloadInsert() const override { return nullptr; }
    engine::AudioClip* GetAudioClipReloadClose() const override { return nullptr; }
    engine::AudioClip* GetAudioClipFireEmpty() const override { return nullptr; }
    engine::AudioClip* GetAudioClipBoltAction() const override { return nullptr; }
    engine::AudioClip* GetAudioClipFire() const override { return nullptr; }
    int GetAmmunitionCurrent() const override { return 0; }
    int GetAmmunitionTotal() const override { return 0; }
    float GetDamage() const override { return 0; }
    bool HasCycledReload() const override { return false; }
    engine::Animator* GetAnimator() const override { return nullptr; }
    bool CanReloadAimed() const override { return false; }
    bool IsAutomatic() const override { return false; }
    bool HasAmmunition() const override { return false; }
    // False although both ammunition counts are 0, so comparing current with total does not give
    // the same answer as this.
    bool IsFull() const override { return false; }
    bool IsBoltAction() const override { return false; }
    bool GetAutomaticallyReloadOnEmpty() const override { return false; }
    float GetAutomaticallyReloadOnEmptyDelay() const override { return 0; }
    bool CanReloadWhenFull() const override { return false; }
    // Not 0, so that code which divides by the rate gets a finite result.
    float GetRateOfFire() const override { return 1; }
    float GetSpread() const override { return 0; }
    // Neutral when multiplied: a field of view of 60 degrees stays 60.
    float GetFieldOfViewMultiplierAim() const override { return 1; }
    float GetFieldOfViewMultiplierAimWeapon() const override { return 1; }
    engine::AnimatorController* GetAnimatorController() const override { return nullptr; }
    // Null makes InventoryBattleRoyale::Equip skip the handing over of attachments.
    kit::WeaponAttachmentManagerBehaviour* GetAttachmentManager() const override { return nullptr; }

    void Fire(float) override {}
    void Reload() override {}
    void FillAmmunition(int) override {}
    void SetSlideBack(int) override {}
    void EjectCasing() override {}
};

ENGINE_TYPE(EmptyNullWeapon);
