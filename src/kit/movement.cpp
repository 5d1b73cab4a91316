/*
 * Turns a character's input into controller movement once a frame and plays the sounds that go
 * with it. Jump only sets an upward speed; the next Update applies it, together with gravity and
 * the walk. Velocity carries over between frames: Walk eases its horizontal part, while Update
 * alone integrates and clears the vertical part. Whether the character stood on the ground before
 * the move is saved first, because both Walk and MakeNoise depend on it.
 */
#include "kit/movement.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "kit/audio_service.h"

namespace kit {

using namespace engine;

ENGINE_TYPE(Movement);

namespace {

/// A softer landing makes no sound.
constexpr float kAudibleFallSpeed = 3;

}  // namespace

void Movement::Describe(Type<Movement>& type) {
    type.Found("character", &Movement::character)
        .Found("controller", &Movement::controller)
        .Field("speedWalking", &Movement::speedWalking)
        .Field("speedRunning", &Movement::speedRunning)
        .Field("speedAiming", &Movement::speedAiming)
        .Field("speedCrouching", &Movement::speedCrouching)
        .Field("multiplierSideways", &Movement::multiplierSideways)
        .Field("multiplierBackwards", &Movement::multiplierBackwards)
        .Field("sharpness", &Movement::sharpness)
        .Field("sharpnessInAir", &Movement::sharpnessInAir)
        .Field("gravity", &Movement::gravity)
        .Field("jumpHeight", &Movement::jumpHeight)
        .Field("crouchHeight", &Movement::crouchHeight)
        .Field("strideLength", &Movement::strideLength)
        .Field("stepSound", &Movement::stepSound)
        .Field("jumpSound", &Movement::jumpSound)
        .Field("landSound", &Movement::landSound);
}

void Movement::Update() {
    const float seconds = Time::Delta();
    if (seconds <= 0 || !controller->IsActiveAndEnabled()) return;
    // Must be read before Move, which can change the grounded state; MakeNoise recognises a
    // landing by the difference.
    wasGrounded = IsGrounded();

    // Takes the average of the speeds at the start and end of the frame, so jump height does not
    // vary with frame length. At 5 up, gravity 20 and 0.1 seconds, the rise is (5 - 1) * 0.1 =
    // 0.4, and the speed ends at 3.
    const float rise = (velocity.y - gravity * seconds / 2) * seconds;
    velocity.y -= gravity * seconds;
    const Vec3 moved = controller->Move(Walk(seconds) + kUp * rise);
    MakeNoise(moved, -velocity.y);
    // Cleared only after MakeNoise has had the fall speed. Without this, gravity would pile up
    // while standing, and a blocked jump would hang at the ceiling.
    if (IsGrounded() || (controller->HitCeiling() && velocity.y > 0)) velocity.y = 0;
    if (IsGrounded()) jumping = false;
}

void Movement::OnDisable() {
    velocity = {};
    jumping = false;
}

// The later tests win: running overrides crouching, which overrides aiming. Input is clamped
// before the direction multipliers, so a diagonal is no faster than straight ahead; walking
// straight back gives 4.5 * 0.8 = 3.6.
Vec3 Movement::WantedVelocity() const {
    const Vec2 input = ClampLength(character->GetInputMovement(), 1);
    const Vec3 heading(input.x * multiplierSideways, 0, input.y * (input.y < 0 ? multiplierBackwards : 1));
    float speed = speedWalking;
    if (character->IsAiming()) speed = speedAiming;
    if (crouching) speed = speedCrouching;
    if (character->IsRunning()) speed = speedRunning;
    if (const WeaponBehaviour* weapon = character->HeldWeapon()) speed *= weapon->GetMultiplierMovementSpeed();
    return Flat(GetTransform().TransformDirection(heading)) * speed * character->GetMovementBoostMultiplier();
}

// The rate divides the distance, so neither sharpness may be zero.
Vec3 Movement::Walk(float seconds) {
    const float rate = wasGrounded ? sharpness : sharpnessInAir;
    const Vec3 wanted = WantedVelocity();
    const Vec3 gain = (wanted - Flat(velocity)) * Smoothing(rate, seconds);
    velocity += gain;
    // The exact integral of the smoothed velocity.
    return wanted * seconds - gain / rate;
}

void Movement::MakeNoise(Vec3 moved, float fallSpeed) {
    if (!IsGrounded()) return;
    if (!wasGrounded && fallSpeed > kAudibleFallSpeed) AudioLocator::Get().PlayOneShot(landSound);
    // Distance adds up only on the ground and is kept through a jump. At 4.5 metres a second, a
    // stride of 1.9 gives a step about every 0.42 seconds.
    sinceStep += Length(Flat(moved));
    if (sinceStep < strideLength) return;
    sinceStep = 0;
    AudioLocator::Get().PlayOneShot(stepSound);
}

void Movement::Jump() {
    // The jumping flag blocks a second call before the next Update, while the controller may still
    // report ground.
    if (!IsActiveAndEnabled() || !IsGrounded() || jumping || crouching) return;
    // The launch speed whose rise ends at jumpHeight: sqrt(2 * 20 * 1.15) is about 6.8.
    velocity.y = std::sqrt(2 * gravity * jumpHeight);
    jumping = true;
    lastJumpTime = Time::Now();
    AudioLocator::Get().PlayOneShot(jumpSound);
}

// Changes the height without asking whether there is room; TryCrouch makes that check.
void Movement::Crouch(bool value) {
    crouching = value;
    controller->SetHeight(value ? crouchHeight : standingHeight);
}

void Movement::TryCrouch(bool value) {
    if (value != crouching && CanCrouch()) Crouch(value);
}

}  // namespace kit
