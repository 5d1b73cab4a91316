/*
 * Runs the player's two views, animation, cameras, healing, death and revival on top of Shooter.
 * In first person each update lets Shooter act, feeds the animator, then sets the cameras from the
 * aiming value the animator has eased; in third person only the aiming value and the cameras move
 * on. Death hides the player and ties it to its ragdoll, and revival undoes that. The starting
 * poses of the cameras are stored on creation, because the later blends and tweens all lead from
 * or back to them.
 */
#include "gameplay/combat/characters/player.h"

#include "engine/core/time.h"
#include "engine/motion/transform_tweens.h"
#include "engine/scene/describe.h"
#include "gameplay/combat/weapons/melee_battle_royale.h"

using namespace engine;

ENGINE_TYPE(Player);

namespace {

constexpr float kEyeHeight = 1.8f;
constexpr float kLowerArmsSeconds = 0.3f;
constexpr float kPullBackSeconds = 1;
constexpr float kHealingSeconds = 1;
constexpr float kLeanDampSeconds = 0.5f;

}  // namespace

// The operation called SetFirstPerson runs TakeControl, not the method of that name below.
void Player::Describe(Type<Player>& type) {
    type.Base<Shooter>()
        .Found("cameraLook", &Player::cameraLook, Where::Children)
        .Required("characterEvent", &Player::characterEvent)
        .Required("gameResultEvent", &Player::gameResultEvent)
        .Required("reviveEvent", &Player::reviveEvent)
        .Field("shotPositionEvent", &Player::shotPositionEvent)
        .Field("runningInterpolationSpeed", &Player::runningInterpolationSpeed)
        .Field("thirdPersonController", &Player::thirdPersonController)
        .Field("thirdPersonVictoryController", &Player::thirdPersonVictoryController)
        .Field("firstPersonController", &Player::firstPersonController)
        .Required("thirdPersonSkinnedMeshRenderer", &Player::thirdPersonSkinnedMeshRenderer)
        .Required("firstPersonSkinnedMeshRenderer", &Player::firstPersonSkinnedMeshRenderer)
        .Field("firstPersonCameraStaticTransform", &Player::firstPersonCameraStaticTransform)
        .Field("aimingSpeedMultiplier", &Player::aimingSpeedMultiplier)
        .Field("dampTimeTurning", &Player::dampTimeTurning)
        .Field("dampTimeLocomotion", &Player::dampTimeLocomotion)
        .Field("dampTimeAiming", &Player::dampTimeAiming)
        .Required("cameraWorld", &Player::cameraWorld)
        .Required("cameraDepth", &Player::cameraDepth)
        .Required("thirdPersonCamera", &Player::thirdPersonCamera)
        .Required("thirdPersonLight", &Player::thirdPersonLight)
        .Field("fieldOfView", &Player::fieldOfView)
        .Field("fieldOfViewRunningMultiplier", &Player::fieldOfViewRunningMultiplier)
        .Field("fieldOfViewWeapon", &Player::fieldOfViewWeapon)
        .Field("holdToRun", &Player::holdToRun)
        .Field("holdToAim", &Player::holdToAim)
        .Required("healingFx", &Player::healingFx)
        .Field("healingSound", &Player::healingSound)
        .Operation("Heal", &Player::Heal)
        .Operation("SetFirstPerson", &Player::TakeControl);
}

void Player::OnCreate() {
    characterDetector = GetInChildren<CharacterDetector>();
    // Movement stays off until the first weapon is picked up; OnRevive follows the same rule.
    characterKinematics->SetEnabled(false);
    GetCharacterHealth().OnDie.Add(this, &Player::OnDie);
    characterEvent->Raise(this);
    reviveEvent->Register(this, &Player::OnRevive);
    gameResultEvent->Register(this, [](GameResult) {});  // The hero plays on behind the end screen.

    characterAnimator->GetTransform().SetLocalPosition({});
    // Must be read before SetThirdPerson first moves this camera, since its tweens return to these
    // values.
    initialThirdPersonCameraPosition = thirdPersonCamera->GetTransform().LocalPosition();
    initialThirdPersonCameraEulerAngles = thirdPersonCamera->GetTransform().LocalEulerAngles();
    initialPosition = cameraWorld->GetTransform().LocalPosition();
    initialRotation = cameraWorld->GetTransform().LocalRotation();

    autoAimHandler->FoundTarget.Add(this, [this] { OnTryFire(); });
    if (PlayerInput* input = Get<PlayerInput>()) BindControls(*input);
    Shooter::OnCreate();
}

void Player::Update() {
    if (isThirdPerson) {
        characterAnimator->SetFloat("Aiming", 1, dampTimeAiming, Time::Delta());
        BlendCameras();
        // Leaving here skips Shooter's update, firing and reloading for as long as the
        // third-person view is on.
        return;
    }
    Shooter::Update();
    FeedAnimator();
    BlendCameras();
    ResetShotIfWasNotFired();

    // A melee weapon strikes whenever the detector has someone in it. Other weapons reload by
    // themselves once they are empty.
    if (equippedWeapon.As<MeleeBattleRoyale>()) {
        if (characterDetector && !characterDetector->Characters().empty()) OnTryFire();
    } else if (equippedWeapon && !equippedWeapon->HasAmmunition() && CanPlayAnimationReload()) {
        PlayReloadAnimation();
    }
}

// An automatic shot keeps the count for the one update that clears its flag; the next update
// without a new shot sets it to 0. While the player is trying to fire, the flag is not even read,
// so it stays set until afterwards.
void Player::ResetShotIfWasNotFired() {
    if (!tryingToFire && !std::exchange(wasAutoAimFired, false)) shotsFired = 0;
}

void Player::FeedAnimator() {
    const auto damp = [this](AnimatorKey key, float value, float seconds) {
        characterAnimator->SetFloat(key, value, seconds, Time::Delta());
    };
    EndReloadWhenFull();
    damp("Leaning Forward", Clamp01(axisMovement.y), kLeanDampSeconds);
    // The sum is capped at 1: (-0.3, 0.4) gives 0.7, while (0.6, 0.6) gives 1 and not 1.2.
    damp("Movement", Clamp01(std::abs(axisMovement.x) + std::abs(axisMovement.y)), dampTimeLocomotion);
    characterAnimator->SetFloat("Aiming Speed Multiplier", aimingSpeedMultiplier);
    damp("Turning", std::abs(axisLook.x), dampTimeTurning);
    damp("Horizontal", axisMovement.x, dampTimeLocomotion);
    damp("Vertical", axisMovement.y, dampTimeLocomotion);
    // Empty hands count as aiming, so the camera also moves to its aiming pose without a weapon.
    damp("Aiming", aiming || !equippedWeapon, dampTimeAiming);
    FeedStance();
}

void Player::BlendCameras() {
    // Reads back the damped value instead of the aiming flag, so the cameras move in time with the
    // arms. In first person FeedAnimator therefore has to come first.
    aimingAlpha = characterAnimator->GetFloat("Aiming");
    // Covers a share of the remaining way each frame: at a speed of 10 and frames of 0.02 seconds
    // it goes from 0 to 0.2, then to 0.36.
    runningAlpha = Lerp(runningAlpha, IsRunning() ? 1.0f : 0.0f, Time::Delta() * runningInterpolationSpeed);
    // A weapon multiplier of 0.5 gives a zoom of 0.75 when the aim is halfway.
    const float zoom = Lerp(1.0f, equippedWeapon ? equippedWeapon->GetFieldOfViewMultiplierAim() : 1, aimingAlpha);

    cameraWorld->SetFieldOfView(fieldOfView * zoom * Lerp(1.0f, fieldOfViewRunningMultiplier, runningAlpha));
    // The weapon's camera shares the zoom but not the change for running.
    cameraDepth->SetFieldOfView(fieldOfViewWeapon * zoom);
    // At full aim the camera sits exactly on its parent, with no offset or turn of its own.
    cameraWorld->GetTransform().SetLocalPosition(Lerp(initialPosition, Vec3(), aimingAlpha));
    cameraWorld->GetTransform().SetLocalRotation(Slerp(initialRotation, Quat{}, aimingAlpha));
}

void Player::AnimationEndedHolster() {
    Shooter::AnimationEndedHolster();
    // A trigger that is still waiting here would otherwise bring the weapon up at a later time.
    characterAnimator->ResetTrigger("Unholstered");
}

void Player::PickupWeapon(WeaponBattleRoyale& weapon) {
    Shooter::PickupWeapon(weapon);
    characterKinematics->SetEnabled(true);
}

void Player::Heal(int health) {
    GetCharacterHealth().Heal(health);
    // The earlier routine would otherwise stop the effect too soon: after heals at 0 and 0.6
    // seconds it should play until 1.6, not end at 1.
    healing.Stop();
    healing = Run(PlayHealing());
}

Routine Player::PlayHealing() {
    healingFx->Play();
    if (healingSound) healingSound->Play();
    co_await Seconds(kHealingSeconds);
    healingFx->Stop();
}

// Switches at once. The callback runs before the flag changes, so inside it the player still
// counts as third person and SetThirdPerson would do nothing. If the view is first person already,
// the callback is not called.
void Player::SetFirstPerson(const Callback& onCompleted) {
    if (!isThirdPerson) return;
    characterAnimator->GetTransform().SetLocalPosition({0, kEyeHeight, 0});
    characterAnimator->SetEnabled(false);
    ShowView(/*thirdPerson=*/false);
    characterAnimator->SetEnabled(true);
    if (onCompleted) onCompleted();
    isThirdPerson = false;
}

void Player::SetThirdPerson(Callback onCompleted) {
    // A second call while this view is on returns without calling its callback.
    if (std::exchange(isThirdPerson, true)) return;
    StopRoutines();
    Transform& arms = characterAnimator->GetTransform();
    // Undoes the eye height that SetFirstPerson gave the model.
    TweenPosition(arms, Axis::Y, 0, kLowerArmsSeconds, Space::Local);
    arms.SetLocalRotation({});
    GetTransform().SetLocalRotation({});

    Transform& view = thirdPersonCamera->GetTransform();
    // The outer camera starts where the player's eyes are and is then pulled back to its stored
    // local place. It has to be moved before the tween starts and before ShowView turns it on, or
    // the view would jump.
    view.SetPosition(cameraWorld->GetTransform().Position());
    TweenPosition(view, initialThirdPersonCameraPosition, kPullBackSeconds, Space::Local)
        .OnComplete(this, std::move(onCompleted));
    // Takes as long as the move, so the callback on the move also finds the turn finished.
    TweenEulerAngles(view, initialThirdPersonCameraEulerAngles, kPullBackSeconds, Space::Local);
    ShowView(/*thirdPerson=*/true);
    characterAnimator->SetTrigger("Dance");
}

// Switches both sets together, so that the world and weapon cameras are never on along with the
// outer one.
void Player::ShowView(bool thirdPerson) {
    firstPersonSkinnedMeshRenderer->GetObject().SetActive(!thirdPerson);
    thirdPersonSkinnedMeshRenderer->GetObject().SetActive(thirdPerson);
    thirdPersonLight->SetEnabled(thirdPerson);
    cameraWorld->SetEnabled(!thirdPerson);
    cameraDepth->SetEnabled(!thirdPerson);
    thirdPersonCamera->SetEnabled(thirdPerson);
}

void Player::OnDie(const CharacterHealth::DieArgs& death) {
    GetObject().SetActive(false);
    if (!death.ragdoll) return;
    // The ragdoll takes the player's pose before it becomes the parent, so the two start out
    // together and the player is then carried along with the body.
    death.ragdoll->GetTransform().SetPose(GetTransform().Position(), GetTransform().Rotation());
    GetTransform().SetParent(&death.ragdoll->GetTransform());
    // The player is now the ragdoll's child and would be destroyed with it.
    death.ragdoll->SetIsAutoDestroy(false);
}

void Player::OnRevive() {
    if (inventory->HasWeapon()) characterKinematics->SetEnabled(true);
    // A death on a ride leaves it tilted, and without a ragdoll the ride's child.
    const Ragdoll* body = GetTransform().Parent() ? GetTransform().Parent()->Get<Ragdoll>() : nullptr;
    // The body had to be looked up before this, as the parent is the only link to it. Detaching
    // also has to come before the body is destroyed, or the player would go with it.
    GetTransform().SetParent(nullptr);
    // Keeps the heading and drops the tilt.
    GetTransform().SetForward(Flat(GetTransform().Forward()));
    GetObject().SetActive(true);
    // The dead are at 0, so healing by the maximum fills them up. Heal takes whole numbers, hence
    // the rounding.
    Heal(RoundToInt(GetCharacterHealth().Health()));
    if (body) Destroy(body->GetObject());
    // Death may have cut these animations short, and then they never report their end, so it is
    // reported here.
    AnimationEndedHolster();
    AnimationEndedInspect();
    AbandonActions();
}
