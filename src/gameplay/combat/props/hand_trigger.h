#pragma once

#include "engine/physics/listeners.h"
#include "engine/render/particle_system.h"

/// A hand that springs out of the ground, once, when something tagged "Player" comes near.
class HandTrigger final : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<HandTrigger>& type);

private:
    void OnCreate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<engine::Transform> hand;  ///< Authored where it ends up.
    engine::Ref<engine::Transform> undergroundPosition;
    engine::Ref<engine::ParticleSystem> fx;

    engine::Vec3 onGroundPosition;
};
