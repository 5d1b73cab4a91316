#pragma once

#include <vector>

#include "engine/core/roster.h"
#include "engine/math/shapes.h"
#include "engine/scene/component.h"

namespace engine {

/// An upright rectangle in the world's xy plane, at any depth. It blocks nothing and meets only its own kind.
class Collider2D final : public Component, public Roster<Collider2D> {
public:
    static void Describe(Type<Collider2D>& type);

private:
    void OnEnable() override;
    void FixedUpdate() override;
    void OnDisable() override { Leave(); }

    /// Flattened to z = 0.
    Bounds GetBounds() const;
    bool Notices(const Collider2D& other) const;

    Vec2 center;
    Vec2 size{1};
    bool isTrigger = false;
    std::vector<Ref<Collider2D>> inside;
    std::vector<Ref<Collider2D>> wereInside;
};

/// For a component beside a `Collider2D`. One of the two colliders has to be a trigger.
class TriggerListener2D {
public:
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    /// In each later fixed step while they overlap.
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}

protected:
    ~TriggerListener2D() = default;
};

}  // namespace engine
