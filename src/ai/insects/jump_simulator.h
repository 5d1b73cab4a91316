#pragma once

#include "engine/physics/listeners.h"
#include "engine/scene/transform.h"

/// A prototype of a jump, integrated by hand. It needs a trigger on its object to notice walls and floors.
class JumpSimulator final : public engine::Component, public engine::TriggerListener {
public:
    void Jump(const engine::Transform& target) {
        Jump(target.Position(), /*initialSpeed=*/50, /*gravity=*/19.6f, /*drag=*/0.1f);
    }
    void Jump(engine::Vec3 target, float initialSpeed, float gravity, float drag);

    engine::Event<> Landed;  ///< Raised as soon as the jump has begun.

private:
    void OnTriggerEnter(engine::Collider& other) override;
    engine::Routine Fly(float gravity, float drag);

    engine::Vec3 velocity{0};
    bool isJumping = false;
};
