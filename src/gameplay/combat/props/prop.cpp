/*
 * Describes a prop's optional aimed transform to the engine.
 */
#include "gameplay/combat/props/prop.h"

#include "engine/scene/describe.h"

void Prop::Describe(engine::Type<Prop>& type) {
    type.Field("AimedTransform", &Prop::aimedTransform);
}
