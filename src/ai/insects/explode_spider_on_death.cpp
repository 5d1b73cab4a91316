/*
 * Turns a character's death into a delayed area blast. OnDie shows the effect at once, copies the
 * place and the settings into a Blast, and hands the wait to RoutineHost, so that it does not
 * depend on the spider. When the time is up, Explode looks for whoever is in reach at that moment,
 * not at the moment of death.
 */
#include "ai/insects/explode_spider_on_death.h"

#include <array>

#include "engine/physics/physics.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "sdk/utilities/routine_host.h"
#include "sdk/utilities/simple_pool.h"

namespace Quorvel::Skitterden {

using namespace engine;

namespace {

// Counts colliders, not bodies: a body with five colliders in reach can take up five of the twenty
// places.
constexpr int kMostColliders = 20;

/// A copy of all that the explosion needs, since it may outlive the spider.
struct Blast {
    Vec3 center;
    float force;
    float damage;
    float radius;
};

void Explode(const Blast& blast) {
    std::array<Collider*, kMostColliders> buffer;
    std::vector<Rigidbody*> handled;
    const LayerMask layers = LayerMask::Of({"Objects", "Enemy", "Shooter"});
    for (const Collider* collider : Physics::OverlapSphere(blast.center, blast.radius, buffer, layers)) {
        Rigidbody* body = collider->AttachedRigidbody();
        // A body can turn up once for each of its colliders; remembering it limits it to one push
        // and one hit. Colliders without a body are passed over.
        if (!body || std::ranges::count(handled, body) > 0) continue;
        handled.push_back(body);
        body->AddExplosionForce(blast.force, blast.center, blast.radius, 0, ForceMode::Impulse);
        if (auto* target = body->Get<ITarget>()) {
            target->Hit({.damage = blast.damage,
                         .position = collider->ClosestPointOnBounds(blast.center),
                         .impulse = blast.force});
        }
    }
}

/// The fuse outlives its spider but not its level, or it would go off in the next one.
Routine ExplodeLater(Blast blast, float seconds, Ref<Scene> level) {
    // The parameters are taken by value because the coroutine keeps its own copies across this
    // wait, while references could dangle.
    co_await Seconds(seconds);
    if (level) Explode(blast);
}

}  // namespace

ENGINE_TYPE(ExplodeSpiderOnDeath);

void ExplodeSpiderOnDeath::Describe(Type<ExplodeSpiderOnDeath>& type) {
    type.Found("characterHealth", &ExplodeSpiderOnDeath::characterHealth)
        .Field("force", &ExplodeSpiderOnDeath::force)
        .Field("damage", &ExplodeSpiderOnDeath::damage)
        .Field("radius", &ExplodeSpiderOnDeath::radius)
        .Field("delayed", &ExplodeSpiderOnDeath::delayed)
        .Required("fx", &ExplodeSpiderOnDeath::fx);
}

void ExplodeSpiderOnDeath::OnCreate() {
    characterHealth->OnDie.Add(this, &ExplodeSpiderOnDeath::OnDie);
}

void ExplodeSpiderOnDeath::OnDie() {
    const Vec3 position = GetTransform().Position();
    SimplePool::Spawn(*fx, position, Quat{});
    RoutineHost::StartRoutine(ExplodeLater({position, force, damage, radius}, delayed, GetObject().GetScene()));
}

}  // namespace Quorvel::Skitterden
