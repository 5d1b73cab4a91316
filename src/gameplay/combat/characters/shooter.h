#pragma once

#include "gameplay/combat/characters/character.h"
#include "gameplay/combat/sensing/auto_aim_handler.h"
#include "gameplay/combat/weapons/inventory_battle_royale.h"
#include "gameplay/combat/weapons/weapon_battle_royale.h"
#include "kit/character_kinematics.h"
#include "kit/movement_behaviour.h"

/// An armed character. A subclass sets its intents; it decides what it may do about them, and drives the arms'
/// animator, whose events end each action.
class Shooter : public Tidewrack::Character {
public:
    static void Describe(engine::Type<Shooter>& type);

    int GetShotsFired() const override { return shotsFired; }
    InventoryBattleRoyale* GetInventory() const override { return inventory; }
    bool IsRunning() const override { return running; }
    bool IsHolstered() const override { return holstered; }
    bool IsCrouching() const override { return movementBehaviour && movementBehaviour->IsCrouching(); }
    bool IsReloading() const override { return reloading; }
    bool IsThrowingGrenade() const override { return throwingGrenade; }
    bool IsMeleeing() const override { return meleeing; }
    bool IsAiming() const override { return aiming; }
    bool IsCursorLocked() const override { return true; }
    engine::Vec2 GetInputMovement() const override { return axisMovement; }
    float GetMovementBoostMultiplier() const override { return movementBoost; }
    engine::Vec2 GetInputLook() const override { return axisLook; }
    kit::AudioClips GetAudioClipsMelee() const override { return audioClipsMelee; }
    bool IsInspecting() const override { return inspecting; }
    bool IsHoldingButtonFire() const override { return tryingToFire; }

    void EjectCasing() override;
    void FillAmmunition(int amount) override;
    void SetActiveMagazine(int active) override;
    void AnimationEndedBolt() override { UpdateBolt(false); }
    void AnimationEndedReload() override { reloading = false; }
    void AnimationEndedGrenadeThrow() override { throwingGrenade = false; }
    void AnimationEndedMelee() override { meleeing = false; }
    void AnimationEndedInspect() override { inspecting = false; }
    void AnimationEndedHolster() override { holstering = false; }
    void SetSlideBack(int back) override;
    void SetActiveKnife(int active) override;
    void SetMovementBoost(float value) override { movementBoost = value; }

    /// One shot, whatever the gates say.
    virtual void Fire();
    /// The first weapon is in hand at once; a later one when the one before has been put away.
    virtual void PickupWeapon(WeaponBattleRoyale& weapon);

    AutoAimHandler* GetAutoAimHandler() const { return autoAimHandler; }

    bool CanAim() const;
    bool CanRun() const;
    bool CanPlayAnimationFire() const;
    bool CanPlayAnimationReload() const;
    bool CanPlayAnimationInspect() const { return !holstered && CanChangeWeapon(); }
    bool CanPlayAnimationMelee() const { return CanPlayAnimationInspect(); }
    bool CanPlayAnimationHolster() const { return !IsBusy(); }
    bool CanChangeWeapon() const { return !holstering && !IsBusy(); }

    void FireEmpty();
    void PlayReloadAnimation();
    void PlayMelee();
    void Inspect() {}
    /// Puts the held weapon away, then takes out the one in that slot.
    void Equip(int index);
    void SetHolstered(bool value);
    void UpdateBolt(bool value);
    void RefreshWeaponSetup();
    engine::Routine TryReloadAutomatic();

    engine::Event<kit::WeaponBehaviour&> OnPickedUp;

protected:
    void OnCreate() override;
    void OnEnable() override { RefreshWeaponSetup(); }
    void Start() override;
    void Update() override;
    void OnDisable() override;

    /// Seconds by which the weapon's rate of fire has been waited out; negative while it has not.
    float TimePastCooldown() const;
    /// Fires or clicks at the weapon's rate, as the auto-aim asks in every frame that it rests on a target.
    void TryAutoFire();
    /// Ends the action in progress without its animation's event, and begins the arms' animations anew.
    void AbandonActions();

    // Parts of the animator's feed that all who walk have in common.
    void EndReloadWhenFull();
    void FeedStance();

    engine::Ref<AutoAimHandler> autoAimHandler;
    engine::Ref<kit::CharacterKinematics> characterKinematics;
    engine::Ref<InventoryBattleRoyale> inventory;
    bool forceNoHolster = false;  ///< Weapons change without the holster animation.
    engine::Ref<engine::Object> knife;
    std::vector<engine::Ref<engine::AudioClip>> audioClipsMelee;

    bool aiming = false;
    bool running = false;
    engine::Ref<kit::MovementBehaviour> movementBehaviour;
    engine::Ref<kit::WeaponBehaviour> equippedWeapon;
    engine::Ref<kit::ScopeBehaviour> equippedWeaponScope;

    // The controller's intents.
    engine::Vec2 axisLook;
    engine::Vec2 axisMovement;
    bool tryingToAim = false;
    bool tryingToRun = false;
    bool tryingToFire = false;

    bool wasAutoAimFired = false;
    int shotsFired = 0;

private:
    bool HasWeapon() const { return inventory && inventory->HasWeapon(); }
    /// Its hands are taken up with something other than putting a weapon away.
    bool IsBusy() const { return meleeing || throwingGrenade || reloading || bolting || inspecting; }
    void FireWhileHeld();
    engine::Routine ChangeWeapon(int index);
    void TakeInHand(int index);

    bool wasAiming = false;
    bool holstered = false;  ///< No weapon is in hand.
    float lastShotTime = -engine::kInfinity;
    int layerOverlay = engine::Animator::kAnyLayer;
    int layerHolster = engine::Animator::kAnyLayer;
    int layerActions = engine::Animator::kAnyLayer;
    engine::Ref<kit::WeaponAttachmentManagerBehaviour> weaponAttachmentManager;
    engine::Ref<kit::MagazineBehaviour> equippedWeaponMagazine;
    std::vector<int> awaitedSlots;  ///< Of the changes that wait for the holster animation, oldest first.
    bool reloading = false;
    bool inspecting = false;
    bool throwingGrenade = false;
    bool meleeing = false;
    bool holstering = false;
    bool bolting = false;
    float movementBoost = 1;
};
