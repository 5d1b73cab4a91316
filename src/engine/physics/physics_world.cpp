/*
 * Routes each collider to the index and then to either the trigger watch or the simulation, and
 * runs those two in the physics phase.
 */
#include "engine/physics/physics_world.h"

#include "engine/core/frame.h"
#include "engine/core/time.h"

namespace engine {

PhysicsWorld::PhysicsWorld() {
    During(Phase::Physics).Add(this, &PhysicsWorld::Step);
    During(Phase::Agents).Add(this, [this] {
        const Clock& clock = Static<Clock>();
        // A debt of 0.005 against a step of 0.02 shows bodies a quarter of the way from their
        // previous pose.
        simulation.Interpolate(Clamp01(static_cast<float>(clock.fixedDebt) / clock.fixedStep));
    });
}

void PhysicsWorld::Add(Presence& presence) {
    index.Update(presence);
    if (presence.isTrigger) {
        triggers.Add(presence);
    } else {
        simulation.Add(presence);
    }
}

void PhysicsWorld::Moved(Presence& presence) {
    presence.stale = true;
    index.Update(presence);
    if (!presence.isTrigger) simulation.Moved(presence);
}

void PhysicsWorld::Remove(Presence& presence) {
    index.Remove(presence);
    if (presence.isTrigger) {
        triggers.Remove(presence);
    } else {
        simulation.Remove(presence);
    }
}

void PhysicsWorld::Step() {
    // Triggers come second, so that they see where the bodies have just arrived.
    simulation.Step(Time::FixedStep());
    triggers.Step(index, settings);
}

}  // namespace engine
