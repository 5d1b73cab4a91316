/*
 * Animates a character from the motion of its navigation agent. LateUpdate turns the agent's
 * velocity into movement and look axes, and FeedAnimator passes the movement on with damping.
 * BotMovement answers movement queries from an agent too, with constants for whatever an agent
 * doesn't do.
 */
#include "ai/legacy/bot.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "sdk/utilities/quorvel_extensions.h"

namespace Tidewrack {

using namespace engine;

ENGINE_TYPE(Bot);

void Bot::Describe(Type<Bot>& type) {
    type.Base<Shooter>()
        .Found("navMeshAgent", &Bot::navMeshAgent)
        .Field("dampTimeLocomotion", &Bot::dampTimeLocomotion)
        .Field("optimalMovementSpeed", &Bot::optimalMovementSpeed);
}

void Bot::LateUpdate() {
    const Transform& body = navMeshAgent->GetTransform();
    const Vec3 velocity = navMeshAgent->Velocity();
    // The facing is added to the velocity, and the sum is turned into body space and scaled by the
    // squared speed, which makes it zero at rest. At a speed of 0.5 straight ahead, 1.5 * 0.25
    // gives 0.375 on the forward axis.
    axisMovement =
        QuorvelExtensions::ToVectorXZ(body.InverseTransformDirection(velocity + body.Forward())) * SqrLength(velocity);
    axisLook = body.Forward();
    FeedAnimator();
}

void Bot::FeedAnimator() {
    const auto damp = [this](AnimatorKey key, float value) {
        characterAnimator->SetFloat(key, Clamp01(value), dampTimeLocomotion, Time::Delta());
    };
    EndReloadWhenFull();
    // The two axes are added, not combined as a length, and the sum is capped at 1. A forward axis
    // of 0.375 alone gives 0.375 here and, divided by the default 3, 0.125 for Vertical.
    damp("Movement", std::abs(axisMovement.x) + std::abs(axisMovement.y));
    damp("Horizontal", axisMovement.x / optimalMovementSpeed);
    damp("Vertical", axisMovement.y / optimalMovementSpeed);
    FeedStance();
}

/// Answers for an agent, which can neither jump nor crouch.
class BotMovement final : public kit::MovementBehaviour {
public:
    static void Describe(Type<BotMovement>& type) { type.Found("navMeshAgent", &BotMovement::navMeshAgent); }

    float GetLastJumpTime() const override { return 0; }
    float GetMultiplierForward() const override { return 1; }
    float GetMultiplierSideways() const override { return 1; }
    float GetMultiplierBackwards() const override { return 1; }
    Vec3 GetVelocity() const override { return navMeshAgent->Velocity(); }
    bool IsGrounded() const override { return navMeshAgent->IsOnNavMesh(); }
    bool WasGrounded() const override { return true; }
    // Crossing an off-mesh link, which joins separate stretches of the nav mesh, counts as the
    // jump.
    bool IsJumping() const override { return navMeshAgent->IsOnOffMeshLink(); }
    bool CanCrouch() const override { return false; }
    bool IsCrouching() const override { return false; }
    // This and the crouch requests below do nothing, which keeps them in line with CanCrouch and
    // IsCrouching.
    void Jump() override {}
    void Crouch(bool) override {}
    void TryCrouch(bool) override {}
    void TryToggleCrouch() override {}

private:
    Ref<NavMeshAgent> navMeshAgent;
};

ENGINE_TYPE(BotMovement);

}  // namespace Tidewrack
