/*
 * Spawns an effect that suits the surface struck. Both overloads of TryHandleImpact reduce their
 * input to an object, a point and a normal; HandleImpact then picks a list by the object's tag and
 * places a random entry from it.
 */
#include "gameplay/combat/weapons/projectile_impact_effect_handler.h"

#include "engine/scene/describe.h"
#include "sdk/utilities/quorvel_extensions.h"

using namespace engine;

ENGINE_TYPE(ProjectileImpactEffectHandler);

void ProjectileImpactEffectHandler::Describe(Type<ProjectileImpactEffectHandler>& type) {
    type.Field("bloodImpactPrefabs", &ProjectileImpactEffectHandler::bloodImpactPrefabs)
        .Field("metalImpactPrefabs", &ProjectileImpactEffectHandler::metalImpactPrefabs)
        .Field("dirtImpactPrefabs", &ProjectileImpactEffectHandler::dirtImpactPrefabs)
        .Field("concreteImpactPrefabs", &ProjectileImpactEffectHandler::concreteImpactPrefabs);
}

const ProjectileImpactEffectHandler::Effects& ProjectileImpactEffectHandler::EffectsFor(const Object& struck) const {
    if (struck.HasTag("Blood")) return bloodImpactPrefabs;
    if (struck.HasTag("Metal")) return metalImpactPrefabs;
    // Dirt is the fallback for an object with none of the three tags.
    return struck.HasTag("Concrete") ? concreteImpactPrefabs : dirtImpactPrefabs;
}

bool ProjectileImpactEffectHandler::HandleImpact(const Object& impactObject, Vec3 position, Vec3 normal) const {
    // False tells the caller that nothing was done for a player.
    if (impactObject.HasTag("Player")) return false;
    if (const Ref<Object> effect = QuorvelExtensions::GetRandom(EffectsFor(impactObject))) {
        // Turned along the normal, so that the effect's forward points out of the surface.
        Instantiate(*effect, {position, LookRotation(normal)});
    }
    // Also true when the pick was null and nothing was spawned.
    return true;
}

bool ProjectileImpactEffectHandler::TryHandleImpact(const RaycastHit& hit) const {
    return HandleImpact(hit.GetTransform().GetObject(), hit.point, hit.normal);
}

bool ProjectileImpactEffectHandler::TryHandleImpact(const Collision& collision) const {
    return HandleImpact(collision.collider->GetObject(), collision.point, collision.normal);
}
