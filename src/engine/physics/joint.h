#pragma once

#include "engine/physics/rigidbody.h"

namespace engine {

/// A ragdoll's joint: pins its object's body to another, and limits how far it turns from the pose it was created in.
class Joint final : public Component {
public:
    static void Describe(Type<Joint>& type);

private:
    friend class Simulation;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // The two ends in world space, with x along the limb. At rest they coincide.
    Vec3 Pin() const;
    Quat Axes() const;
    Vec3 ConnectedPin() const;
    Quat ConnectedAxes() const;

    Ref<Rigidbody> connectedBody;  ///< Left out, the nearest body above; with none, the world.
    Vec3 anchor;                   ///< In its object's space.
    Vec3 axis = kUp;               ///< Along the limb.
    float swingLimit = 45;         ///< Degrees that the limb may lean from its axis,
    float twistLimit = 20;         ///< and turn about it, either way.

    Ref<Rigidbody> body;
    Vec3 connectedAnchor;  ///< The pin and its axes as the connected body sees them.
    Quat connectedAxes;
};

}  // namespace engine
