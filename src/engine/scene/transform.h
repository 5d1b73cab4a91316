#pragma once

#include <span>

#include "engine/core/event.h"
#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace engine {

/// What stays as it is when a transform gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// An object's pose and its place in the hierarchy. World values are worked out when they are read.
class Transform : public Component {
public:
    Vec3 LocalPosition() const { return Origin() + offset; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEulerAngles() const { return engine::EulerAngles(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

    const Mat4& LocalToWorld() const { return World().matrix; }
    Vec3 Position() const { return World().matrix[3]; }
    Quat Rotation() const { return World().rotation; }
    Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    /// The product of the scales above it, which ignores any shear.
    Vec3 WorldScale() const { return World().scale; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
    void SetUp(Vec3 direction) { SetRotation(FromToRotation(kUp, direction)); }
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * Euler(degrees)); }

    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return Inverse(Rotation()) * world; }

    Transform* Parent() const { return parent; }
    Transform& Root();
    /// How many ancestors it has.
    int Depth() const { return parent ? parent->Depth() + 1 : 0; }
    /// A child joins its parent's scene; a detached object stays in the scene that it was in.
    void SetParent(Transform* newParent, Keep keep = Keep::WorldPose);
    /// Also true for the transform itself.
    bool IsChildOf(const Transform& ancestor) const;

    /// Copy it before a loop that adds, removes or reorders children.
    std::span<Transform* const> Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    Transform& Child(int index) const { return *children.at(index); }
    /// A descendant by names, such as "Arm/Hand"; the transform itself for an empty path; else null.
    Transform* Find(std::string_view path);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    Event<> ChildrenChanged;  ///< One was added, removed or moved among its siblings.

protected:
    /// Marks the world pose of this transform and all below it as out of date.
    void Invalidate();

    Vec3 offset;  ///< From `Origin`, in the parent's space.

private:
    friend class Object;
    friend class Component;
    friend class Cloner;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
    };

    /// The point of the parent's space that the position is measured from.
    virtual Vec3 Origin() const { return {}; }

    const WorldPose& World() const {
        if (stale) Recompute();
        return world;
    }
    void Recompute() const;
    /// Null for a root that is in no scene.
    std::vector<Transform*>* Siblings() const;
    void Link(Transform* newParent);
    void Unlink();

    Quat localRotation;
    Vec3 localScale{1};
    Transform* parent = nullptr;
    std::vector<Transform*> children;
    std::vector<Component*> watchers;
    mutable WorldPose world;
    mutable bool stale = true;  ///< If so, then every descendant is too.
};

}  // namespace engine
