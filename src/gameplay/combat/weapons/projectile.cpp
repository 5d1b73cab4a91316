/*
 * Moves a pooled projectile to a point by tween and returns it to the pool. Enabling it starts a
 * timer that despawns it after destroyAfter seconds, and FlyInto can send it back sooner, on
 * arrival.
 */
#include "gameplay/combat/weapons/projectile.h"

#include "engine/core/random.h"
#include "engine/motion/transform_tweens.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/describe.h"
#include "sdk/utilities/simple_pool.h"

using namespace engine;

ENGINE_TYPE(Projectile);

namespace {

constexpr float kSpeed = 30;

}  // namespace

void Projectile::Describe(Type<Projectile>& type) {
    type.Field("collisionLayer", &Projectile::collisionLayer)
        .Required("destroyAfter", &Projectile::destroyAfter)
        .Field("destroyOnImpact", &Projectile::destroyOnImpact)
        .Field("minDestroyTime", &Projectile::minDestroyTime)
        .Field("maxDestroyTime", &Projectile::maxDestroyTime)
        .Field("bloodImpactPrefabs", &Projectile::bloodImpactPrefabs)
        .Field("metalImpactPrefabs", &Projectile::metalImpactPrefabs)
        .Field("dirtImpactPrefabs", &Projectile::dirtImpactPrefabs)
        .Field("concreteImpactPrefabs", &Projectile::concreteImpactPrefabs);
}

void Projectile::OnEnable() {
    // A reused trail would otherwise still show points from its last flight.
    if (TrailRenderer* trail = GetInChildren<TrailRenderer>()) trail->Clear();
    Run(DespawnAfter(destroyAfter));
}

void Projectile::FlyPast(Vec3 point) {
    // SpeedBased turns the last argument from a duration into a speed, so 60 units at 30 take 2
    // seconds.
    flight = TweenPosition(GetTransform(), point, kSpeed).SpeedBased();
}

void Projectile::FlyInto(Vec3 point) {
    FlyPast(point);
    // Attached to the tween that FlyPast has just stored, so killing the flight in OnDisable
    // covers the arrival as well.
    flight.OnComplete(this, [this] { SimplePool::Despawn(GetObject()); });
}

Routine Projectile::DespawnAfter(float seconds) {
    co_await Seconds(seconds);
    SimplePool::Despawn(GetObject());
}

Routine Projectile::DespawnAfterRandomTime() {
    // The delay is drawn at the call, and the routine returned is still to be run.
    return DespawnAfter(Random::Range(minDestroyTime, maxDestroyTime));
}
