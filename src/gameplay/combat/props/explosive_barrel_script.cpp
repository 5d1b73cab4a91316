/*
 * Turns the first hit on a barrel into a delayed explosion. Hit starts the Explode routine, which
 * waits out a random fuse, puts the wreck in the barrel's place, lets Blast deal with the
 * surroundings, shows the explosion on the ground and removes the barrel. In Blast, bodies that
 * physics moves are only pushed, while kinematic ones pass the hit on to their target.
 */
#include "gameplay/combat/props/explosive_barrel_script.h"

#include <array>

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"

namespace Halvorn::Tarrowkit::Legacy {

using namespace engine;

ENGINE_TYPE(ExplosiveBarrelScript);

namespace {

/// One blast reaches no more colliders than this, the nearest first.
constexpr int kMaxColliders = 30;
constexpr float kUpwardModifier = 2;
constexpr float kGroundSearchDepth = 50;

}  // namespace

void ExplosiveBarrelScript::Describe(Type<ExplosiveBarrelScript>& type) {
    type.Base<Prop>()
        .Field("damage", &ExplosiveBarrelScript::damage)
        .Field("minTime", &ExplosiveBarrelScript::minTime)
        .Field("maxTime", &ExplosiveBarrelScript::maxTime)
        .Field("explosionRadius", &ExplosiveBarrelScript::explosionRadius)
        .Field("explosionForce", &ExplosiveBarrelScript::explosionForce)
        .Required("hitMask", &ExplosiveBarrelScript::hitMask)
        .Required("explosionPrefab", &ExplosiveBarrelScript::explosionPrefab)
        .Required("destroyedBarrelPrefab", &ExplosiveBarrelScript::destroyedBarrelPrefab);
}

void ExplosiveBarrelScript::Hit(const HitArgument&) {
    randomTime = Random::Range(minTime, maxTime);
    // The exchange returns the old flag: false for the first hit, which starts the routine, and
    // true for all later ones, so the barrel goes off only once.
    if (!std::exchange(routineStarted, true)) Run(Explode());
}

Routine ExplosiveBarrelScript::Explode() {
    co_await Seconds(randomTime);
    // Read after the wait, because the barrel may have moved while the fuse burned.
    const Vec3 center = Position();
    Instantiate(*destroyedBarrelPrefab, {center, GetTransform().Rotation()});
    Blast(center);
    // With no ground within 50 units below, the explosion effect is left out. The blast has
    // already happened by then.
    if (const auto ground = Physics::Raycast({center, -kUp}, kGroundSearchDepth, kQueriedLayers, Triggers::Ignore)) {
        Instantiate(*explosionPrefab, {ground->point, FromToRotation(kForward, ground->normal)});
    }
    Destroy(GetObject());
}

void ExplosiveBarrelScript::Blast(Vec3 center) {
    std::array<Collider*, kMaxColliders> results;
    std::vector<const Transform*> alreadyHit;
    for (Collider* collider : Physics::OverlapSphere(center, explosionRadius, results, hitMask)) {
        Rigidbody* body = collider->AttachedRigidbody();
        if (!body) continue;
        if (!body->IsKinematic()) {
            // Runs once for each collider, so a body with three colliders in reach is pushed three
            // times.
            body->AddExplosionForce(explosionForce, center, explosionRadius, kUpwardModifier);
            continue;
        }

        ITarget* target = body->Get<ITarget>();
        const Transform& struck = collider->GetTransform();
        const auto ownsStruck = [&](const Transform* victim) { return struck.IsChildOf(*victim); };
        // Hurts a target once, however many of its colliders are in reach. Two limbs under the
        // same target cost it 50, not 100, because the second lies below a transform already on
        // the list.
        if (!target || std::ranges::any_of(alreadyHit, ownsStruck)) continue;
        alreadyHit.push_back(&target->TargetTransform());
        target->Hit({.damage = damage,
                     .position = collider->ClosestPoint(center),
                     .direction = struck.Position() - center,
                     .collider = collider,
                     .radius = explosionRadius,
                     .impulse = explosionForce,
                     .source = GetObject()});
    }
}

}  // namespace Halvorn::Tarrowkit::Legacy
