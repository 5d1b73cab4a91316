#pragma once

#include "engine/scene/layers.h"
#include "gameplay/combat/props/prop.h"

namespace Halvorn::Tarrowkit::Legacy {

/// Goes off a moment after it is hit. The blast throws loose bodies, and hurts the targets that have kinematic ones.
class ExplosiveBarrelScript final : public Prop {
public:
    static void Describe(engine::Type<ExplosiveBarrelScript>& type);

    void Hit(const HitArgument& hitArgument) override;

    bool explode = false;  ///< A gas tank has gone off nearby, which does not light the fuse.

private:
    engine::Routine Explode();
    void Blast(engine::Vec3 center);

    float damage = 50;
    float minTime = 0.05f;  ///< The fuse burns for between this many seconds
    float maxTime = 0.25f;  ///< and this many.
    float explosionRadius = 12.5f;
    float explosionForce = 4000;  ///< Also the impulse of its hits.
    engine::LayerMask hitMask;
    engine::Ref<engine::Transform> explosionPrefab;  ///< Appears on the ground below, with its +z pointing up.
    engine::Ref<engine::Transform> destroyedBarrelPrefab;

    float randomTime = 0;
    bool routineStarted = false;
};

}  // namespace Halvorn::Tarrowkit::Legacy
