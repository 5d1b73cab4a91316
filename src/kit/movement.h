#pragma once

#include "engine/physics/character_controller.h"
#include "kit/character_behaviour.h"
#include "kit/movement_behaviour.h"

namespace kit {

/// Walks, runs, jumps and crouches a character by its input, alike at any frame rate. Speeds are metres a second.
class Movement final : public MovementBehaviour {
public:
    static void Describe(engine::Type<Movement>& type);

    float GetLastJumpTime() const override { return lastJumpTime; }
    float GetMultiplierForward() const override { return 1; }
    float GetMultiplierSideways() const override { return multiplierSideways; }
    float GetMultiplierBackwards() const override { return multiplierBackwards; }
    engine::Vec3 GetVelocity() const override { return velocity; }
    bool IsGrounded() const override { return controller->IsGrounded(); }
    bool WasGrounded() const override { return wasGrounded; }
    bool IsJumping() const override { return jumping; }
    bool CanCrouch() const override { return IsGrounded() && (!crouching || controller->HasRoomFor(standingHeight)); }
    bool IsCrouching() const override { return crouching; }
    void Jump() override;
    void Crouch(bool value) override;
    void TryCrouch(bool value) override;
    void TryToggleCrouch() override { TryCrouch(!crouching); }

private:
    void OnCreate() override { standingHeight = controller->Height(); }
    void Update() override;
    void OnDisable() override;
    engine::Vec3 WantedVelocity() const;
    /// The way that walking covers in this frame.
    engine::Vec3 Walk(float seconds);
    void MakeNoise(engine::Vec3 moved, float fallSpeed);

    engine::Ref<CharacterBehaviour> character;
    engine::Ref<engine::CharacterController> controller;
    float speedWalking = 4.5f;
    float speedRunning = 7;
    float speedAiming = 3;
    float speedCrouching = 2.5f;
    float multiplierSideways = 0.9f;
    float multiplierBackwards = 0.8f;
    float sharpness = 12;  ///< How briskly it takes up the wanted speed.
    float sharpnessInAir = 3;
    float gravity = 20;
    float jumpHeight = 1.15f;
    float crouchHeight = 1.2f;
    float strideLength = 1.9f;  ///< Metres from one footstep to the next.
    engine::Ref<engine::AudioClip> stepSound;
    engine::Ref<engine::AudioClip> jumpSound;
    engine::Ref<engine::AudioClip> landSound;

    engine::Vec3 velocity;
    float standingHeight = 0;
    float lastJumpTime = 0;
    float sinceStep = 0;
    bool wasGrounded = false;
    bool jumping = false;
    bool crouching = false;
};

}  // namespace kit
