#pragma once

#include "engine/physics/listeners.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"

/// A pooled thing that lies about until the player comes near, then flies to the player and takes effect.
class Pickup : public engine::Component, public engine::TriggerListener {
public:
    static void Describe(engine::Type<Pickup>& type);

    engine::Rigidbody& Rb() const { return *rb; }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OnEnable() override;
    void LateUpdate() override;
    /// The player has come near. The collider has a body.
    virtual void Register(engine::Collider& collider) = 0;
    virtual void Apply() = 0;

    engine::Ref<engine::Rigidbody> rb;

    bool isRegistered = false;
    engine::Ref<engine::Transform> target;
};

class BoxPrefabs final : public engine::Asset {};
