#include "gameplay/combat/props/destructible.h"

#include "engine/scene/describe.h"
#include "sdk/utilities/simple_pool.h"

using namespace engine;

ENGINE_TYPE(Destructible);

void Destructible::Describe(Type<Destructible>& type) {
    type.Base<Prop>()
        .Required("hitFx", &Destructible::hitFx)
        .Required("destroyedFx", &Destructible::destroyedFx)
        .Field("health", &Destructible::health);
}

void Destructible::Hit(const HitArgument& hitArgument) {
    health -= hitArgument.damage;
    SimplePool::Spawn(*hitFx, hitArgument.position, LookRotation(hitArgument.normal.value_or(Vec3())));
    // It stays until the frame ends, and the rest of a shotgun's pellets must not break it again.
    if (health > 0 || GetObject().IsDying()) return;
    Instantiate(*destroyedFx, {AimedTransform().Position(), Quat()});
    Destroy(GetObject());
}
