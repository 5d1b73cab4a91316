#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/physics/geometry.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;
class TriangleSoup;
struct Presence;

/// A shape that blocks bodies and queries or, as a trigger, notices what enters it.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    Collider();
    ~Collider() override;

    bool IsTrigger() const { return isTrigger; }
    float Friction() const { return friction; }
    float Bounciness() const { return bounciness; }
    /// The body on its object or the nearest above it, or null.
    Rigidbody* AttachedRigidbody() const;

    // These are in world space, and hold whether or not it is enabled.
    virtual Volume GetVolume() const = 0;
    /// Null for all but a mesh, whose volume is only the box around it.
    virtual const TriangleSoup* Triangles() const { return nullptr; }
    Bounds GetBounds() const { return GetVolume().GetBounds(); }
    /// The point itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    Vec3 ClosestPointOnBounds(Vec3 point) const { return GetBounds().ClosestPoint(point); }

    /// From now on the two neither collide nor notice each other.
    void IgnoreCollision(Collider& other);
    bool Ignores(const Collider& other) const;

    /// With the other collider, whichever of the two is the trigger. Components use `TriggerListener` instead.
    Event<Collider&> TriggerEntered;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// To be called when its shape has changed, too.
    void OnMoved() override;

    /// A capsule about `center` along one of its own axes, scaled by the transform. `height` includes both caps.
    Volume Capsule(float radius, float height, Axis axis = Axis::Y) const;

    Vec3 center;  ///< In its object's space.

private:
    friend class Rigidbody;
    friend class Simulation;
    friend class TriggerWatch;

    void OnParentChanged() override { Reseat(); }
    /// Takes up a new layer or body without leaving the triggers that it is in.
    void Reseat();

    bool isTrigger = false;
    float friction = 0.7f;
    float bounciness = 0;  ///< The share of its speed that a body keeps when it rebounds.
    std::vector<Ref<Collider>> ignored;
    std::unique_ptr<Presence> presence;  ///< While it is enabled.
};

class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Volume GetVolume() const override;
    /// In its object's space.
    void SetBox(const Bounds& box) {
        center = box.Center();
        size = box.Size();
        OnMoved();
    }

private:
    Vec3 size{1};
};

class SphereCollider final : public Collider {
public:
    static void Describe(Type<SphereCollider>& type);

    Volume GetVolume() const override;

private:
    float radius = 0.5f;
};

class CapsuleCollider final : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    Volume GetVolume() const override;

private:
    float radius = 0.5f;
    float height = 2;  ///< With both caps.
    Axis axis = Axis::Y;
};

}  // namespace engine
