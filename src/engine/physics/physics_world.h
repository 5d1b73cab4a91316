#pragma once

#include "engine/core/statics.h"
#include "engine/physics/simulation.h"
#include "engine/physics/trigger_watch.h"

namespace engine {

/// Holds the parts of the physics system together, and runs them in each fixed step. Game code uses `Physics`.
class PhysicsWorld final : public Tracked {
public:
    static PhysicsWorld& Current() { return Static<PhysicsWorld>(); }

    PhysicsWorld();

    std::uint32_t NextSerial() { return ++lastSerial; }
    void Add(Presence& presence);
    void Moved(Presence& presence);
    void Remove(Presence& presence);

    PhysicsSettings settings = PhysicsSettings::Load();
    ColliderIndex index;
    Simulation simulation{settings};

private:
    void Step();

    TriggerWatch triggers;
    std::uint32_t lastSerial = 0;
};

}  // namespace engine
