/*
 * Moves an object along a thrown path by hand: Fly advances the position frame by frame, while
 * OnTriggerEnter redirects or ends the flight by changing the `velocity` they share.
 */
#include "ai/insects/jump_simulator.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"

using namespace engine;

constexpr float kSlidingSpeed = 9.8f;  ///< Down a wall.

ENGINE_TYPE(JumpSimulator);

void JumpSimulator::Jump(Vec3 target, float initialSpeed, float gravity, float drag) {
    if (std::exchange(isJumping, true)) return;
    velocity += Normalized(target - GetTransform().Position()) * initialSpeed;
    Run(Fly(gravity, drag));
    isJumping = false;
    Landed.Raise();
}

Routine JumpSimulator::Fly(float gravity, float drag) {
    // Only a velocity of exactly zero ends the loop, which is what OnTriggerEnter sets for a
    // surface below.
    while (velocity != Vec3(0)) {
        GetTransform().SetPosition(GetTransform().Position() + velocity * Time::Delta());
        // With a gravity of 19.6, a frame of 0.02 s takes 0.392 off the upward speed.
        velocity -= Vec3(drag, gravity, drag) * Time::Delta();
        co_await NextFrame();
    }
}

void JumpSimulator::OnTriggerEnter(Collider& other) {
    if (other.IsTrigger()) return;
    if (!kDefaultLayer.Has(other.GetObject().Layer())) {
        Log::Info("Hit {0}", other.Path());
        return;
    }

    const Vec3 own = GetTransform().Position();
    const Vec3 way = other.ClosestPoint(own) - own;
    Log::Info("({}, {}, {})", way.x, way.y, way.z);
    if (way.x > 0 || way.z > 0 || way == Vec3(0)) velocity = -kUp * kSlidingSpeed;
    // Comes last so that a floor overrides the slide: a way of (0.1, -0.2, 0) passes both tests
    // and ends at zero.
    if (way.y < 0) velocity = Vec3(0);
}
