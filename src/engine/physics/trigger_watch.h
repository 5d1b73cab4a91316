#pragma once

#include "engine/physics/collider_index.h"
#include "engine/physics/physics_settings.h"

namespace engine {

/// Finds what has entered and left each trigger, and tells the listeners.
class TriggerWatch {
public:
    void Add(Presence& trigger) { triggers.push_back(&trigger); }
    void Remove(Presence& trigger) { std::erase(triggers, &trigger); }

    void Step(ColliderIndex& index, const PhysicsSettings& settings);

private:
    struct Overlap {
        std::uint64_t key;
        Ref<Collider> trigger;
        Ref<Collider> visitor;
    };

    void FindOverlaps(ColliderIndex& index, const PhysicsSettings& settings);
    /// False once either collider has been disabled since they met, even if it is back.
    static bool BothRemain(const Overlap& overlap);
    static void Enter(const Overlap& overlap);
    static void Exit(const Overlap& overlap);

    std::vector<Presence*> triggers;
    std::vector<Overlap> current;  ///< Both in the order of their keys.
    std::vector<Overlap> previous;
};

}  // namespace engine
