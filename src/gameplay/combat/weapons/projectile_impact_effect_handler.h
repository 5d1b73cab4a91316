#pragma once

#include "engine/physics/listeners.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"

/// What a shot kicks up, by the tag of what it strikes.
class ProjectileImpactEffectHandler final : public engine::Asset {
public:
    static void Describe(engine::Type<ProjectileImpactEffectHandler>& type);

    /// False, with no effect, for the tag "Player".
    bool HandleImpact(const engine::Object& impactObject, engine::Vec3 position, engine::Vec3 normal) const;
    bool TryHandleImpact(const engine::RaycastHit& hit) const;
    bool TryHandleImpact(const engine::Collision& collision) const;

private:
    using Effects = std::vector<engine::Ref<engine::Object>>;

    const Effects& EffectsFor(const engine::Object& struck) const;

    Effects bloodImpactPrefabs;
    Effects metalImpactPrefabs;
    Effects dirtImpactPrefabs;
    Effects concreteImpactPrefabs;
};
