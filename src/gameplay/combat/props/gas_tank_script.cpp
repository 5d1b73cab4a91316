/*
 * Makes a gas tank burn, thrash about and finally burst. Every hit jolts it, plays the flame and
 * smoke and raises the pitch of the flame sound, while the first hit also starts that sound, the
 * light and the Explode routine. When the timer ends, Explode leaves a wreck, calls Blast to push
 * the bodies around it and removes the tank. Tagged tanks and barrels nearby only get a flag set;
 * their Hit is not called.
 */
#include "gameplay/combat/props/gas_tank_script.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "gameplay/combat/props/explosive_barrel_script.h"

namespace Halvorn::Tarrowkit::Legacy {

using namespace engine;

ENGINE_TYPE(GasTankScript);

namespace {

/// Newtons for each unit of `moveSpeed` and `explosionForce`.
constexpr float kForceScale = 50;
constexpr int kMaxRoll = 50;
constexpr float kBurningIntensity = 3;

std::vector<Collider*> AllCollidersWithin(Vec3 center, float radius) {
    // A full buffer may have cut the result short, so it is doubled and the query repeated. With
    // 70 colliders in reach, the first 64 slots fill up, the next 128 do not, and the list is
    // trimmed to 70.
    for (std::vector<Collider*> found(64);; found.resize(found.size() * 2)) {
        const std::size_t count = Physics::OverlapSphere(center, radius, found).size();
        if (count == found.size()) continue;
        found.resize(count);
        return found;
    }
}

}  // namespace

void GasTankScript::Describe(Type<GasTankScript>& type) {
    type.Base<Prop>()
        .Required("explosionTimer", &GasTankScript::explosionTimer)
        .Field("rotationSpeed", &GasTankScript::rotationSpeed)
        .Field("maxRotationSpeed", &GasTankScript::maxRotationSpeed)
        .Field("moveSpeed", &GasTankScript::moveSpeed)
        .Field("audioPitchIncrease", &GasTankScript::audioPitchIncrease)
        .Field("explosionRadius", &GasTankScript::explosionRadius)
        .Field("explosionForce", &GasTankScript::explosionForce)
        .Required("explosionPrefab", &GasTankScript::explosionPrefab)
        .Required("destroyedGasTankPrefab", &GasTankScript::destroyedGasTankPrefab)
        .Required("lightObject", &GasTankScript::lightObject)
        .Required("flameParticles", &GasTankScript::flameParticles)
        .Required("smokeParticles", &GasTankScript::smokeParticles)
        .Required("flameSound", &GasTankScript::flameSound)
        .Required("impactSound", &GasTankScript::impactSound);
}

void GasTankScript::Start() {
    lightObject->SetIntensity(0);
    // Rolled once for each tank, so all its hits roll it the same way.
    randomValue = Random::Range(-kMaxRoll, kMaxRoll);
}

void GasTankScript::Hit(const HitArgument&) {
    Jolt();
    flameParticles->Play();
    smokeParticles->Play();
    // Scaled by the frame time: a hit on every frame for one second adds 0.5 to the pitch at the
    // default setting.
    flameSound->pitch += audioPitchIncrease * Time::Delta();
    // Guarded by a flag, as playing it on each hit would start the sound over.
    if (!std::exchange(audioHasPlayed, true)) flameSound->Play();
    // What stands above happens on every hit, what follows only on the first.
    if (std::exchange(routineStarted, true)) return;
    Run(Explode());
    lightObject->SetIntensity(kBurningIntensity);
}

void GasTankScript::Jolt() {
    const float seconds = Time::Delta();
    // Adds up the frame time of each hit until the cap is reached. At 0.02 seconds a frame, the
    // third hit tips the tank by 0.06 degrees if the cap allows it.
    randomRotationValue = std::min(randomRotationValue + seconds, maxRotationSpeed);
    // Pushes along the tank's own down axis, so the direction turns with the tank. A `moveSpeed`
    // of 10 at 0.02 seconds gives 10 * 50 * 0.02 = 10 newtons.
    Require<Rigidbody>().AddRelativeForce(-kUp * (moveSpeed * kForceScale * seconds));
    GetTransform().Rotate({randomRotationValue, 0, randomValue * rotationSpeed * seconds});
}

Routine GasTankScript::Explode() {
    co_await Seconds(explosionTimer);
    // Taken after the wait, since the hits have been moving the tank, and shared so that wreck and
    // explosion line up.
    const Placement here{Position(), GetTransform().Rotation()};
    Instantiate(*destroyedGasTankPrefab, here);
    Blast();
    Instantiate(*explosionPrefab, here);
    Destroy(GetObject());
}

void GasTankScript::Blast() {
    for (Collider* collider : AllCollidersWithin(Position(), explosionRadius)) {
        if (Rigidbody* body = collider->Get<Rigidbody>()) {
            body->AddExplosionForce(explosionForce * kForceScale, Position(), explosionRadius);
        }
        const Object& near = collider->GetObject();
        // The search can also find this tank's own collider, hence the comparison with `this`.
        if (auto* tank = near.Get<GasTankScript>(); tank && tank != this && near.HasTag("GasTank")) tank->isHit = true;
        if (auto* barrel = near.Get<ExplosiveBarrelScript>(); barrel && near.HasTag("ExplosiveBarrel")) {
            barrel->explode = true;
        }
    }
}

}  // namespace Halvorn::Tarrowkit::Legacy
