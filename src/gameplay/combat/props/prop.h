#pragma once

#include "gameplay/combat/target.h"

/// A thing in the house that can be shot.
class Prop : public TargetComponent {
public:
    static void Describe(engine::Type<Prop>& type);

    /// Its own transform unless set.
    engine::Transform& AimedTransform() const final { return aimedTransform ? *aimedTransform : GetTransform(); }
    void SetAimedTransform(engine::Transform* value) { aimedTransform = value; }

private:
    engine::Ref<engine::Transform> aimedTransform;
};
