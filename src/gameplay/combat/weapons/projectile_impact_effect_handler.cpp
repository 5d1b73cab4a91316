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

bool ProjectileImpactEffectHandler::HandleImpact(const Object& impactObject, Vec3 position, Vec3 normal) const {
    if (impactObject.HasTag("Player")) return false;
    const Effects& effects = impactObject.HasTag("Blood")      ? bloodImpactPrefabs
                             : impactObject.HasTag("Metal")    ? metalImpactPrefabs
                             : impactObject.HasTag("Concrete") ? concreteImpactPrefabs
                                                               : dirtImpactPrefabs;
    if (const Ref<Object> effect = QuorvelExtensions::GetRandom(effects))
        Instantiate(*effect, {position, LookRotation(normal)});
    return true;
}

bool ProjectileImpactEffectHandler::TryHandleImpact(const RaycastHit& hit) const {
    return HandleImpact(hit.GetTransform().GetObject(), hit.point, hit.normal);
}

bool ProjectileImpactEffectHandler::TryHandleImpact(const Collision& collision) const {
    return HandleImpact(collision.collider->GetObject(), collision.point, collision.normal);
}
