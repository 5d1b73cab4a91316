#pragma once

#include <functional>
#include <vector>

#include "engine/physics/collider.h"

namespace Quorvel {

/// Supplies the exit notice that physics leaves out when a collider is disabled or destroyed inside a trigger. The
/// trigger's owner passes on its own enter and exit notices; the component is added to the collider's object for it.
class ReliableOnTriggerExit final : public engine::Component {
public:
    /// The reference is empty when the collider has been destroyed.
    using OnExit = std::function<void(engine::Ref<engine::Collider>)>;

    /// A second enter without an exit between them first calls the earlier `onExit`, which stays the one to call.
    static void NotifyTriggerEnter(engine::Collider& collider, engine::Object& caller, OnExit onExit);
    static void NotifyTriggerExit(engine::Ref<engine::Collider> collider, engine::Object& caller);

private:
    struct Waiting {
        engine::Ref<engine::Object> caller;
        OnExit onExit;
    };

    static ReliableOnTriggerExit* WatcherOf(const engine::Collider& collider);

    void Update() override;
    void OnDisable() override;

    /// The callback may pass its exit on as usual: that is ignored.
    void Call(Waiting waiting);
    void CallAll();

    engine::Ref<engine::Collider> thisCollider;
    bool ignoreNotifyTriggerExit = false;
    std::vector<Waiting> waitingForOnTriggerExit;
};

}  // namespace Quorvel
