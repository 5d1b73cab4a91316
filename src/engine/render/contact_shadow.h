#pragma once

#include "engine/core/roster.h"
#include "engine/render/flat.h"
#include "engine/scene/object.h"

namespace engine {

/// A soft dark patch in its object's xz plane, which sets a moving thing on the floor even where no sun shines.
class ContactShadow final : public Component, public Roster<ContactShadow> {
public:
    static void Describe(Type<ContactShadow>& type);

    /// Adds triangles for `ParticleSheet`, in world space.
    void AppendTo(std::vector<FlatVertex>& vertices) const;

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

    Vec2 size{1};
    float strength = 0.45f;
};

}  // namespace engine
