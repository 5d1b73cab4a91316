#pragma once

#include "engine/math/rotation.h"
#include "engine/scene/component.h"

namespace engine {

enum class ForceMode {
    Force,    ///< Newtons, for the length of one fixed step.
    Impulse,  ///< Newton seconds.
};

/// Makes one body of the colliders on and below its object. A dynamic body falls and is pushed about; a kinematic one
/// follows its transform, enters triggers and pushes the others. Setting a dynamic body's transform puts it there.
class Rigidbody final : public Component {
public:
    static void Describe(Type<Rigidbody>& type);

    float Mass() const { return mass; }
    bool IsKinematic() const { return isKinematic; }
    /// Turning kinematic stops it dead.
    void SetKinematic(bool value);
    /// Whether the simulation moves it now.
    bool IsDynamic() const { return dynamic; }

    Vec3 Position() const;
    Vec3 Velocity() const { return velocity; }
    /// A kinematic body keeps it for when it is let go.
    void SetVelocity(Vec3 value);
    /// Radians a second.
    void SetAngularVelocity(Vec3 value);

    // A kinematic body ignores these.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Along its own axes.
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    /// Pushes its nearest point away from `center`, in full there and not at all at `radius`. The push comes from
    /// `upwardModifier` metres lower down, which throws things into the air.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwardModifier = 0,
                           ForceMode mode = ForceMode::Force);

private:
    friend class Simulation;

    void AfterLoad() override;
    void OnCreate() override { ReseatColliders(); }
    void OnEnable() override { SetDynamic(!isKinematic); }
    void OnDisable() override { SetDynamic(false); }

    void SetDynamic(bool value);
    void ReseatColliders();

    float mass = 1;            ///< Kilograms.
    float drag = 0;            ///< Its speed decays at this rate a second,
    float angularDrag = 0.5f;  ///< and its spin at this.
    bool useGravity = true;
    bool isKinematic = false;

    bool dynamic = false;
    bool pushed = false;  ///< The simulation has yet to take up a change to those below.
    Vec3 velocity;
    Vec3 angularVelocity;
    Vec3 blow;        ///< The off-centre impulses whose spin is still to be worked out,
    Vec3 blowMoment;  ///< and their moment about its origin.
};

}  // namespace engine
