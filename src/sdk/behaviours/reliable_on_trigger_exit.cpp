/*
 * Keeps, for each watched collider, a list of callers still owed an exit. An enter notice finds or
 * adds the watcher on the collider's object and queues the callback, and an exit notice strikes
 * its caller off. Update and OnDisable look for a collider that went away without one, and then
 * call everyone left.
 */
#include "sdk/behaviours/reliable_on_trigger_exit.h"

#include "engine/core/fault.h"
#include "engine/scene/describe.h"

namespace Quorvel {

ENGINE_TYPE(ReliableOnTriggerExit);

void ReliableOnTriggerExit::NotifyTriggerEnter(engine::Collider& collider, engine::Object& caller, OnExit onExit) {
    ReliableOnTriggerExit* watcher = WatcherOf(collider);
    if (!watcher) {
        watcher = &collider.GetObject().Add<ReliableOnTriggerExit>();
        watcher->thisCollider = collider;
    }
    for (const Waiting& waiting : watcher->waitingForOnTriggerExit) {
        if (waiting.caller == &caller) {
            watcher->Call(waiting);
            return;
        }
    }
    watcher->waitingForOnTriggerExit.push_back({caller, std::move(onExit)});
    watcher->SetEnabled(true);
}

void ReliableOnTriggerExit::NotifyTriggerExit(engine::Ref<engine::Collider> collider, engine::Object& caller) {
    ReliableOnTriggerExit* watcher = collider ? WatcherOf(*collider) : nullptr;
    if (!watcher || watcher->ignoreNotifyTriggerExit) return;
    std::erase_if(watcher->waitingForOnTriggerExit, [&](const Waiting& waiting) { return waiting.caller == &caller; });
    if (watcher->waitingForOnTriggerExit.empty()) watcher->SetEnabled(false);
}

ReliableOnTriggerExit* ReliableOnTriggerExit::WatcherOf(const engine::Collider& collider) {
    // An object may carry several colliders, each with its own watcher, so the match is by
    // collider.
    for (ReliableOnTriggerExit* watcher : collider.GetAll<ReliableOnTriggerExit>()) {
        if (watcher->thisCollider == &collider) return watcher;
    }
    return nullptr;
}

void ReliableOnTriggerExit::Update() {
    // The callers are told first; after that a watcher without a collider has no more use.
    if (!thisCollider || !thisCollider->IsEnabled()) CallAll();
    if (!thisCollider) engine::Destroy(this);
}

void ReliableOnTriggerExit::OnDisable() {
    // The watcher also disables itself when nobody is waiting, which is no exit.
    if (!GetObject().IsActiveInHierarchy() || GetObject().IsDying()) CallAll();
}

void ReliableOnTriggerExit::Call(Waiting waiting) {
    if (!waiting.caller) return;
    ignoreNotifyTriggerExit = true;
    engine::Guard(waiting.caller, [&] { waiting.onExit(thisCollider); });
    ignoreNotifyTriggerExit = false;
}

void ReliableOnTriggerExit::CallAll() {
    // The list is emptied first, so callbacks that change it do not disturb this loop.
    for (const Waiting& waiting : std::exchange(waitingForOnTriggerExit, {})) Call(waiting);
    SetEnabled(false);
}

}  // namespace Quorvel
