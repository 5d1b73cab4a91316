/*
 * Decides what an armed character may do and carries it out on its weapon and the arms' animator.
 * Update turns the trying flags into aiming, running and held fire, each through its gate.
 * Reloading, meleeing, bolting and holstering raise a flag that closes other gates until an
 * AnimationEnded callback or AbandonActions lowers it. A weapon change passes through TakeInHand,
 * which drops the old weapon's actions before RefreshWeaponSetup caches references to the new one.
 */
#include "gameplay/combat/characters/shooter.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"

using namespace engine;

ENGINE_TYPE(Shooter);

namespace {

constexpr float kActionFadeSeconds = 0.05f;
constexpr float kPlayRateDampSeconds = 0.2f;
/// The layer that goes between standing and running.
constexpr int kPoseLayer = 1;

}  // namespace

void Shooter::Describe(Type<Shooter>& type) {
    type.Base<Character>()
        .Found("autoAimHandler", &Shooter::autoAimHandler, Where::Children)
        .Found("characterKinematics", &Shooter::characterKinematics, Where::Children)
        .Found("inventory", &Shooter::inventory, Where::Children)
        .Field("forceNoHolster", &Shooter::forceNoHolster)
        .Field("knife", &Shooter::knife)
        .Field("audioClipsMelee", &Shooter::audioClipsMelee)
        .Operation("Equip", &Shooter::Equip);
}

void Shooter::OnCreate() {
    movementBehaviour = Get<kit::MovementBehaviour>();
    // The weapons that it comes with were never picked up, and must shoot where it aims all the same.
    if (inventory && autoAimHandler) {
        for (const auto& weapon : inventory->Weapons()) {
            if (auto* firearm = weapon.As<WeaponBattleRoyale>()) firearm->SetAimOrigin(autoAimHandler->GetTransform());
        }
    }
    RefreshWeaponSetup();
}

void Shooter::Start() {
    SetActiveKnife(0);
    // Layer indices are looked up once here; until then they hold kAnyLayer.
    layerHolster = characterAnimator->GetLayerIndex("Layer Holster");
    layerActions = characterAnimator->GetLayerIndex("Layer Actions");
    layerOverlay = characterAnimator->GetLayerIndex("Layer Overlay");
}

void Shooter::Update() {
    // Aiming is settled first because CanRun refuses while aiming is set.
    aiming = tryingToAim && CanAim();
    running = tryingToRun && CanRun();
    // The scope hears of changes only, which is why wasAiming is updated at the end of the frame.
    if (equippedWeaponScope && aiming != wasAiming) {
        if (aiming) {
            equippedWeaponScope->OnAim();
        } else {
            equippedWeaponScope->OnAimStop();
        }
    }
    if (tryingToFire && HasWeapon()) FireWhileHeld();
    wasAiming = aiming;
}

// The list is emptied before it is walked. Waiting changes are applied oldest first, so the newest
// one ends up in hand.
void Shooter::OnDisable() {
    // Its routines end here, and a weapon that was picked up shows until it has had its turn in hand.
    for (const int index : std::exchange(awaitedSlots, {})) TakeInHand(index);
}

void Shooter::FireWhileHeld() {
    if (!CanPlayAnimationFire() || !equippedWeapon->HasAmmunition() || !equippedWeapon->IsAutomatic()) {
        shotsFired = 0;
    } else if (TimePastCooldown() > 0) {
        Fire();
    }
}

void Shooter::TryAutoFire() {
    if (!CanPlayAnimationFire()) return;
    // Set before the cooldown check, so a frame spent waiting between two shots still counts as
    // one in which the auto-aim asked to fire.
    wasAutoAimFired = true;
    if (TimePastCooldown() < 0) return;
    if (equippedWeapon->HasAmmunition()) {
        Fire();
    } else {
        FireEmpty();
    }
}

float Shooter::TimePastCooldown() const {
    // The rate is in shots per minute. At 600 the wait is 60 / 600 = 0.1 s, so 0.05 s after a shot
    // this gives -0.05, and 0.15 s after it 0.05. lastShotTime starts at minus infinity, so the
    // first shot never waits.
    return Time::Now() - lastShotTime - 60 / equippedWeapon->GetRateOfFire();
}

bool Shooter::CanAim() const {
    if (holstered || holstering || inspecting || meleeing || throwingGrenade || !HasWeapon()) return false;
    // A reload blocks aiming unless the weapon allows both at once.
    return !reloading || equippedWeapon->CanReloadAimed();
}

bool Shooter::CanRun() const {
    if (IsBusy() || IsCrouching() || aiming) return false;
    if (tryingToFire && equippedWeapon && equippedWeapon->HasAmmunition()) return false;
    // True when x is within 0.01 of 1 or -1, a pure sidestep. An x of 0.995 counts; a diagonal of
    // (0.7, 0.7) does not, and may run because its y is above zero.
    const bool sideways = std::abs(std::abs(axisMovement.x) - 1) < 0.01f;
    return axisMovement.y > 0 && !sideways;
}

bool Shooter::CanPlayAnimationFire() const {
    if (!HasWeapon() || holstered || holstering || IsBusy()) return false;
    // No shot leaves while the arms are still running or changing pose. FeedStance lowers
    // "Running" while the trigger is held, which lets a runner reach the point where this passes.
    return !characterAnimator->IsInTransition(kPoseLayer) && !characterAnimator->GetBool("Running");
}

bool Shooter::CanPlayAnimationReload() const {
    return !IsBusy() && equippedWeapon && (!equippedWeapon->IsFull() || equippedWeapon->CanReloadWhenFull());
}

void Shooter::Fire() {
    ++shotsFired;
    lastShotTime = Time::Now();
    equippedWeapon->Fire(aiming && equippedWeaponScope ? equippedWeaponScope->GetMultiplierSpread() : 1);
    characterAnimator->CrossFade("Fire", kActionFadeSeconds, layerOverlay);
    // Ammunition is asked after the shot, so the last round works no bolt. The bolting flag would
    // otherwise keep the reload gate shut until its animation ended.
    if (equippedWeapon->IsBoltAction() && equippedWeapon->HasAmmunition()) UpdateBolt(true);
}

void Shooter::FireEmpty() {
    // A dry click restarts the cooldown too, so the auto-aim clicks at the weapon's rate and not
    // in every frame.
    lastShotTime = Time::Now();
    characterAnimator->CrossFade("Fire Empty", kActionFadeSeconds, layerOverlay);
}

void Shooter::PlayReloadAnimation() {
    characterAnimator->Play(equippedWeapon->ReloadState(), layerActions);
    reloading = true;
    characterAnimator->SetBool("Reloading", true);
    equippedWeapon->Reload();
}

Routine Shooter::TryReloadAutomatic() {
    co_await Seconds(equippedWeapon->GetAutomaticallyReloadOnEmptyDelay());
    PlayReloadAnimation();
}

void Shooter::PlayMelee() {
    meleeing = true;
    for (const char* arm : {"Layer Actions Arm Left", "Layer Actions Arm Right"}) {
        characterAnimator->CrossFade("Knife Attack", kActionFadeSeconds, characterAnimator->GetLayerIndex(arm));
    }
}

void Shooter::UpdateBolt(bool value) {
    bolting = value;
    characterAnimator->SetBool("Bolt Action", value);
}

void Shooter::SetHolstered(bool value) {
    // The trigger is set only when the state really changes, so repeated calls queue no second
    // animation.
    if (std::exchange(holstered, value) != value) characterAnimator->SetTrigger(value ? "Holstered" : "Unholstered");
}

void Shooter::Equip(int index) {
    Run(ChangeWeapon(index));
}

void Shooter::PickupWeapon(WeaponBattleRoyale& weapon) {
    weapon.SetAimOrigin(autoAimHandler->GetTransform());
    inventory->AddWeapon(weapon);
    const int index = inventory->IndexOf(weapon);
    // An inactive character can run no routine, and would be left with two weapons showing.
    if (!inventory->HasWeapon() || forceNoHolster || !GetObject().IsActiveInHierarchy()) {
        TakeInHand(index);
    } else {
        Equip(index);
    }
    OnPickedUp.Raise(weapon);
}

Routine Shooter::ChangeWeapon(int index) {
    if (!holstered && !forceNoHolster) {
        holstering = true;
        SetHolstered(true);
    }
    // The slot stays listed during the wait so that OnDisable can finish the change if the routine
    // is cut off.
    awaitedSlots.push_back(index);
    // AnimationEndedHolster lowers the flag. With nothing in hand, or with forceNoHolster, it was
    // not raised here, so the wait is over unless another change is still putting a weapon away.
    co_await Until([this] { return !holstering; });
    std::erase(awaitedSlots, index);
    SetHolstered(false);
    characterAnimator->Play("Unholster", layerHolster);
    TakeInHand(index);
}

void Shooter::TakeInHand(int index) {
    // This has to come first, as it resets the outgoing weapon through equippedWeapon and the
    // cached magazine, both of which RefreshWeaponSetup may replace.
    AbandonActions();
    inventory->Equip(index);
    RefreshWeaponSetup();
}

void Shooter::AbandonActions() {
    // The animations are about to be rewound, so the events that normally lower these flags may
    // not come.
    reloading = meleeing = holstering = false;
    UpdateBolt(false);
    SetActiveKnife(0);
    SetActiveMagazine(1);
    characterAnimator->SetBool("Reloading", false);
    // A trigger stays set until a transition uses it up; a leftover one would put the new weapon
    // away.
    characterAnimator->ResetTrigger("Holstered");
    characterAnimator->Rewind();
    if (engine::Animator* parts = equippedWeapon ? equippedWeapon->GetAnimator() : nullptr) {
        parts->SetBool("Reloading", false);
        // A reload that is cut short may have filled the magazine without getting to the slide.
        if (equippedWeapon->HasAmmunition()) equippedWeapon->SetSlideBack(0);
        parts->Rewind();
    }
}

void Shooter::RefreshWeaponSetup() {
    equippedWeapon = HeldWeapon();
    // Empty hands count as holstered, which closes the gates for aiming, firing, inspecting and
    // melee.
    holstered = !equippedWeapon;
    if (holstered) return;
    characterAnimator->SetController(equippedWeapon->GetAnimatorController());
    weaponAttachmentManager = equippedWeapon->GetAttachmentManager();
    if (!weaponAttachmentManager) return;
    equippedWeaponScope = weaponAttachmentManager->GetEquippedScope();
    equippedWeaponMagazine = weaponAttachmentManager->GetEquippedMagazine();
}

void Shooter::EjectCasing() {
    if (equippedWeapon) equippedWeapon->EjectCasing();
}

void Shooter::FillAmmunition(int amount) {
    if (equippedWeapon) equippedWeapon->FillAmmunition(amount);
}

void Shooter::SetSlideBack(int back) {
    if (equippedWeapon) equippedWeapon->SetSlideBack(back);
}

void Shooter::SetActiveMagazine(int active) {
    if (equippedWeaponMagazine) equippedWeaponMagazine->GetObject().SetActive(active != 0);
}

void Shooter::SetActiveKnife(int active) {
    if (knife) knife->SetActive(active != 0);
}

void Shooter::EndReloadWhenFull() {
    // Only the animator bools are lowered here, on the arms and the weapon's parts alike. The
    // reloading flag stays up until AnimationEndedReload, so the character remains busy while the
    // closing animation plays.
    if (!characterAnimator->GetBool("Reloading") || !equippedWeapon || !equippedWeapon->IsFull()) return;
    characterAnimator->SetBool("Reloading", false);
    if (engine::Animator* parts = equippedWeapon->GetAnimator()) parts->SetBool("Reloading", false);
}

void Shooter::FeedStance() {
    engine::Animator& animator = *characterAnimator;
    const auto setRate = [&](AnimatorKey key, float rate) {
        animator.SetFloat(key, rate, kPlayRateDampSeconds, Time::Delta());
    };
    // The bool becomes 1 on the ground and 0 in the air, so the walk cycle slows to a halt during
    // a jump, smoothed by the damping.
    setRate("Play Rate Locomotion", movementBehaviour->IsGrounded());
    setRate("Play Rate Locomotion Forward", movementBehaviour->GetMultiplierForward());
    setRate("Play Rate Locomotion Sideways", movementBehaviour->GetMultiplierSideways());
    setRate("Play Rate Locomotion Backwards", movementBehaviour->GetMultiplierBackwards());
    animator.SetBool("Aim", aiming);
    animator.SetBool("Running", running && !tryingToFire);
    animator.SetBool("Crouching", IsCrouching());
}
