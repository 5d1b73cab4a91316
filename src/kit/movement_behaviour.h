#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace kit {

/// Whatever carries a character about.
class MovementBehaviour : public engine::Component {
public:
    virtual float GetLastJumpTime() const = 0;
    // Play rates for the locomotion animations.
    virtual float GetMultiplierForward() const = 0;
    virtual float GetMultiplierSideways() const = 0;
    virtual float GetMultiplierBackwards() const = 0;
    virtual engine::Vec3 GetVelocity() const = 0;
    virtual bool IsGrounded() const = 0;
    /// In the frame before.
    virtual bool WasGrounded() const = 0;
    virtual bool IsJumping() const = 0;
    /// Whether it could change between standing and crouching now.
    virtual bool CanCrouch() const = 0;
    virtual bool IsCrouching() const = 0;
    virtual void Jump() = 0;
    virtual void Crouch(bool value) = 0;
    /// `Crouch`, if it can.
    virtual void TryCrouch(bool value) = 0;
    virtual void TryToggleCrouch() = 0;
};

}  // namespace kit
