#pragma once

#include "engine/render/particle_system.h"
#include "gameplay/combat/props/prop.h"

/// A prop that breaks when its health runs out.
class Destructible final : public Prop {
public:
    static void Describe(engine::Type<Destructible>& type);

    void Hit(const HitArgument& hitArgument) override;

private:
    engine::Ref<engine::ParticleSystem> hitFx;  ///< Pooled.
    engine::Ref<engine::ParticleSystem> destroyedFx;
    float health = 50;
};
