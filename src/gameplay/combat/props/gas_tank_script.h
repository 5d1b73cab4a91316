#pragma once

#include "engine/audio/audio_source.h"
#include "engine/physics/listeners.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "gameplay/combat/props/prop.h"

namespace Halvorn::Tarrowkit::Legacy {

/// Catches fire when it is hit, and bursts a while later. It throws loose bodies about but hurts nobody.
class GasTankScript final : public Prop, public engine::CollisionListener {
public:
    static void Describe(engine::Type<GasTankScript>& type);

    void Hit(const HitArgument& hitArgument) override;

    bool isHit = false;  ///< A tank has burst nearby, which does not light this one.

private:
    void Start() override;
    void OnCollisionEnter(const engine::Collision&) override { impactSound->Play(); }
    void Jolt();
    engine::Routine Explode();
    void Blast();

    float explosionTimer = 0;  ///< Seconds from the first hit.
    float rotationSpeed = 0;
    float maxRotationSpeed = 0;
    float moveSpeed = 0;
    float audioPitchIncrease = 0.5f;  ///< For each second of hits.
    float explosionRadius = 12.5f;
    float explosionForce = 4000;
    engine::Ref<engine::Transform> explosionPrefab;
    engine::Ref<engine::Transform> destroyedGasTankPrefab;
    engine::Ref<engine::Light> lightObject;
    engine::Ref<engine::ParticleSystem> flameParticles;
    engine::Ref<engine::ParticleSystem> smokeParticles;
    engine::Ref<engine::AudioSource> flameSound;
    engine::Ref<engine::AudioSource> impactSound;

    float randomRotationValue = 0;  ///< Degrees that a hit tips it by; it grows with each.
    int randomValue = 0;            ///< Which way, and how hard, hits roll it.
    bool routineStarted = false;
    bool audioHasPlayed = false;
};

}  // namespace Halvorn::Tarrowkit::Legacy
