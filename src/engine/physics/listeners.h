#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A component that also derives from one of these hears about the colliders on its own object and, when that object
// has a body, about all the colliders of that body. It hears even while it is disabled, but not while inactive.

class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Not called when either collider is disabled or destroyed inside the other.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

/// A touch, as one of its two sides sees it.
struct Collision {
    Ref<Collider> collider;  ///< The other one.
    Vec3 point;
    Vec3 normal;  ///< Away from the other collider.
};

class CollisionListener {
public:
    /// A dynamic body has begun to touch something solid.
    virtual void OnCollisionEnter(const Collision& collision) = 0;

protected:
    ~CollisionListener() = default;
};

}  // namespace engine
