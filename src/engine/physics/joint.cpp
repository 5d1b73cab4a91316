#include "engine/physics/joint.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(Joint);

void Joint::Describe(Type<Joint>& type) {
    type.Field("connectedBody", &Joint::connectedBody)
        .Field("anchor", &Joint::anchor)
        .Field("axis", &Joint::axis)
        .Field("swingLimit", &Joint::swingLimit)
        .Field("twistLimit", &Joint::twistLimit);
}

void Joint::OnCreate() {
    body = Require<Rigidbody>();
    const Transform& transform = GetTransform();
    if (!connectedBody && transform.Parent()) connectedBody = transform.Parent()->GetInParents<Rigidbody>();

    connectedAnchor = Pin();
    connectedAxes = Axes();
    if (connectedBody) {
        connectedAnchor = connectedBody->GetTransform().InverseTransformPoint(connectedAnchor);
        connectedAxes = Inverse(connectedBody->GetTransform().Rotation()) * connectedAxes;
    }
}

void Joint::OnEnable() {
    PhysicsWorld::Current().simulation.Add(*this);
}

void Joint::OnDisable() {
    PhysicsWorld::Current().simulation.Remove(*this);
}

Vec3 Joint::Pin() const {
    return GetTransform().TransformPoint(anchor);
}

Quat Joint::Axes() const {
    return GetTransform().Rotation() * FromToRotation(kRight, axis);
}

Vec3 Joint::ConnectedPin() const {
    return connectedBody ? connectedBody->GetTransform().TransformPoint(connectedAnchor) : connectedAnchor;
}

Quat Joint::ConnectedAxes() const {
    return connectedBody ? connectedBody->GetTransform().Rotation() * connectedAxes : connectedAxes;
}

}  // namespace engine
