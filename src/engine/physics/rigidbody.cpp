/*
 * Keeps a body's speeds and pushes between steps, and enters it in the simulation or takes it out
 * as it turns dynamic or stops being so. Forces become changes of velocity at once; `pushed` tells
 * the simulation to take them up at its next step, after which it writes the resulting speeds
 * back. `dynamic` changes only in `SetDynamic`.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/time.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(Rigidbody);

namespace {

Vec3 ImpulseOf(Vec3 force, ForceMode mode) {
    // 10 newtons over a step of 0.02 seconds come to 0.2 newton seconds.
    return mode == ForceMode::Impulse ? force : force * Time::FixedStep();
}

/// The point of the body's solid colliders that is nearest to `point`; its origin when it has none.
Vec3 NearestSolidPoint(const Rigidbody& body, Vec3 point) {
    std::optional<Vec3> nearest;
    for (const Collider* collider : body.GetAllInChildren<Collider>()) {
        if (collider->IsTrigger() || !collider->IsEnabled() || collider->AttachedRigidbody() != &body) continue;
        const Vec3 candidate = collider->ClosestPoint(point);
        if (!nearest || SqrDistance(candidate, point) < SqrDistance(*nearest, point)) nearest = candidate;
    }
    return nearest.value_or(body.Position());
}

}  // namespace

void Rigidbody::Describe(Type<Rigidbody>& type) {
    type.Field("mass", &Rigidbody::mass)
        .Field("drag", &Rigidbody::drag)
        .Field("angularDrag", &Rigidbody::angularDrag)
        .Field("useGravity", &Rigidbody::useGravity)
        .Field("isKinematic", &Rigidbody::isKinematic);
}

void Rigidbody::AfterLoad() {
    // `AddForce` divides by the mass, and Bullet takes a mass of 0 for an immovable body.
    if (mass <= 0) throw std::invalid_argument("a body's mass has to be above 0");
}

void Rigidbody::SetKinematic(bool value) {
    isKinematic = value;
    SetDynamic(IsActiveAndEnabled() && !isKinematic);
}

void Rigidbody::SetDynamic(bool value) {
    if (dynamic == value) return;
    dynamic = value;
    Simulation& simulation = PhysicsWorld::Current().simulation;
    if (dynamic) {
        simulation.Add(*this);
    } else {
        simulation.Remove(*this);
        velocity = angularVelocity = blow = blowMoment = Vec3(0);
    }
    // Comes last, when `dynamic` and the simulation's list of bodies already agree.
    ReseatColliders();
}

void Rigidbody::ReseatColliders() {
    for (Collider* collider : GetAllInChildren<Collider>(Inactive::Include)) collider->Reseat();
}

Vec3 Rigidbody::Position() const {
    return GetTransform().Position();
}

void Rigidbody::SetVelocity(Vec3 value) {
    velocity = value;
    pushed = true;
}

void Rigidbody::SetAngularVelocity(Vec3 value) {
    angularVelocity = value;
    pushed = true;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!isKinematic) SetVelocity(velocity + ImpulseOf(force, mode) / mass);
}

void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) {
    AddForce(GetTransform().TransformDirection(force), mode);
}

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, float upwardModifier, ForceMode mode) {
    if (isKinematic) return;
    const Vec3 source = center - kUp * upwardModifier;
    const Vec3 point = NearestSolidPoint(*this, source);
    // Strength is measured from the true centre, direction from the lowered source. A point 1 m
    // away with a radius of 4 gets 0.75 of the force; a radius of 0 or less gives it in full at
    // any distance.
    const float falloff = radius > 0 ? 1 - Distance(NearestSolidPoint(*this, center), center) / radius : 1;
    if (falloff <= 0) return;

    // A blast from inside the body has no side to push on.
    const Vec3 away = point != source ? point - source : Position() != source ? Position() - source : kUp;
    const Vec3 impulse = ImpulseOf(Normalized(away) * force * falloff, mode);
    // Already an impulse, so it must not be scaled by the step again.
    AddForce(impulse, ForceMode::Impulse);
    // `AddForce` has dealt with the straight part; the spin waits for the simulation, which knows
    // the inertia and the centre of mass.
    blow += impulse;
    blowMoment += Cross(point - Position(), impulse);
}

}  // namespace engine
