#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/object.h"

/// A pooled bullet that is only for show.
class Projectile final : public engine::Component {
public:
    static void Describe(engine::Type<Projectile>& type);

    /// Goes back to the pool on arriving.
    void FlyInto(engine::Vec3 point);
    /// Goes back to the pool when its time is up.
    void FlyPast(engine::Vec3 point);
    engine::Routine DespawnAfterRandomTime();

private:
    void OnEnable() override;
    /// An old flight must never move or recall a projectile that is in use again.
    void OnDisable() override { flight.Kill(); }
    engine::Routine DespawnAfter(float seconds);

    engine::LayerMask collisionLayer;
    float destroyAfter = 0;  ///< Seconds.
    bool destroyOnImpact = false;
    float minDestroyTime = 0;
    float maxDestroyTime = 0;
    std::vector<engine::Ref<engine::Object>> bloodImpactPrefabs;
    std::vector<engine::Ref<engine::Object>> metalImpactPrefabs;
    std::vector<engine::Ref<engine::Object>> dirtImpactPrefabs;
    std::vector<engine::Ref<engine::Object>> concreteImpactPrefabs;

    engine::Tween flight;
};
