/*
 * Turns input actions into the hero's intents and one-off actions. Aim and run only set flags,
 * which Shooter::Update later weighs against its own gates. Reload, inspect, melee and single
 * shots pass a CanPlayAnimation gate here and then act at once. Move and look fill the two axes,
 * which stay zero in third person.
 */
#include "gameplay/combat/characters/player.h"

using namespace engine;

namespace {

/// An intent either lasts while its control is held, or is toggled by each press.
void Follow(bool& intent, bool hold, InputPhase phase) {
    // In hold mode Performed is skipped, since it would clear the intent that Started has just
    // set.
    if (hold && phase != InputPhase::Performed) intent = phase == InputPhase::Started;
    if (!hold && phase == InputPhase::Performed) intent = !intent;
}

}  // namespace

void Player::BindControls(PlayerInput& input) {
    // The lambda picks the overload that takes a context; the bare name OnTryFire stands for two
    // methods.
    input.Action("Fire").Add(this, [this](const InputContext& context) { OnTryFire(context); });
    input.Action("Reload").Add(this, &Player::OnTryPlayReload);
    input.Action("Inspect").Add(this, &Player::OnTryInspect);
    input.Action("Aim").Add(this, &Player::OnTryAiming);
    input.Action("Melee").Add(this, &Player::OnTryMelee);
    input.Action("Run").Add(this, &Player::OnTryRun);
    input.Action("Jump").Add(this, &Player::OnTryJump);
    input.Action("Move").Add(this, &Player::OnMove);
    input.Action("Look").Add(this, &Player::OnLook);
}

void Player::OnTryFire(const InputContext& context) {
    // Press and release both begin a new count of shots.
    if (context.phase != InputPhase::Performed) {
        tryingToFire = context.phase == InputPhase::Started;
        shotsFired = 0;
        return;
    }
    if (!CanPlayAnimationFire()) return;
    if (!equippedWeapon->HasAmmunition()) {
        FireEmpty();
    } else if (equippedWeapon->IsAutomatic()) {
        // An automatic weapon gets its shots from FireWhileHeld for as long as tryingToFire is
        // set.
        shotsFired = 0;
    } else if (TimePastCooldown() > 0) {
        Fire();
    }
}

void Player::OnTryPlayReload(const InputContext& context) {
    if (context.phase == InputPhase::Performed && CanPlayAnimationReload()) PlayReloadAnimation();
}

void Player::OnTryInspect(const InputContext& context) {
    if (context.phase == InputPhase::Performed && CanPlayAnimationInspect()) Inspect();
}

void Player::OnTryAiming(const InputContext& context) {
    Follow(tryingToAim, holdToAim, context.phase);
}

void Player::OnTryMelee(const InputContext& context) {
    if (context.phase == InputPhase::Performed && CanPlayAnimationMelee()) PlayMelee();
}

void Player::OnTryRun(const InputContext& context) {
    Follow(tryingToRun, holdToRun, context.phase);
}

void Player::OnTryJump(const InputContext& context) {
    if (context.phase == InputPhase::Performed) movementBehaviour->Jump();
}

void Player::OnMove(const InputContext& context) {
    axisMovement = isThirdPerson ? Vec2() : context.value;
}

void Player::OnLook(const InputContext& context) {
    axisLook = isThirdPerson ? Vec2() : context.value;
    // axisLook was assigned afresh just above, so the scope's factor does not build up from one
    // event to the next.
    if (aiming && equippedWeaponScope) axisLook *= equippedWeaponScope->GetMultiplierMouseSensitivity();
}
