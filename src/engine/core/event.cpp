/*
 * Keeps an event's handlers in the order they were added and calls them one by one. Removal only
 * marks a handler; `Sweep` erases the marked ones and those whose owner has gone, once no raise is
 * under way. That lets handlers change the event, or destroy it, while `Call` is walking its list.
 */
#include "engine/core/event.h"

#include <algorithm>

#include "engine/core/fault.h"

namespace engine {

struct EventBase::Handlers {
    struct Handler {
        // The shared count follows construction and destruction, so a removed handler still counts
        // until it is swept.
        Handler(Subscription id, Owner owner, Thunk thunk, bool once)
            : id(id), owner(owner), thunk(std::move(thunk)), once(once) {
            ++count;
        }
        ~Handler() { --count; }

        bool IsLive() const { return !removed && !owner.WasDestroyed(); }

        static inline int count = 0;

        Subscription id;
        Owner owner;
        Thunk thunk;
        bool once;
        bool removed = false;
    };

    template <class Test>
    void RemoveIf(Test matches) {
        for (const auto& handler : list) handler->removed |= matches(*handler);
        Sweep();
    }

    /// Waits until no raise is walking the list.
    void Sweep() {
        if (raises == 0) std::erase_if(list, [](const auto& handler) { return !handler->IsLive(); });
    }

    std::vector<std::unique_ptr<Handler>> list;
    int raises = 0;
    int lastId = 0;
};

void EventBase::Remove(Subscription subscription) {
    if (handlers) handlers->RemoveIf([&](const auto& handler) { return handler.id == subscription; });
}

void EventBase::Remove(Owner owner) {
    if (handlers) handlers->RemoveIf([&](const auto& handler) { return handler.owner == owner; });
}

void EventBase::Clear() {
    if (handlers) handlers->RemoveIf([](const auto&) { return true; });
}

bool EventBase::HasHandlers() const {
    return handlers && std::ranges::any_of(handlers->list, &Handlers::Handler::IsLive);
}

int EventBase::HandlerCount() {
    return Handlers::Handler::count;
}

Subscription EventBase::Append(Owner owner, Thunk thunk, bool once) {
    if (!handlers) handlers = std::make_shared<Handlers>();
    handlers->Sweep();  // An event that is never raised must not gather the dead.
    const Subscription id{++handlers->lastId};
    handlers->list.push_back(std::make_unique<Handlers::Handler>(id, owner, std::move(thunk), once));
    return id;
}

void EventBase::Call(const void* arguments) const {
    if (!handlers) return;
    // Keeps the list alive if a handler destroys the event; its destructor marks the rest as
    // removed, so they are skipped.
    const std::shared_ptr<Handlers> held = handlers;
    ++held->raises;
    // The size is taken once, so handlers added meanwhile are not called. An index survives the
    // vector's growth, and the handlers themselves stay put behind their pointers.
    for (std::size_t i = 0, count = held->list.size(); i < count; ++i) {
        Handlers::Handler& handler = *held->list[i];
        if (!handler.IsLive()) continue;
        // Marked before the call, so that a nested raise does not run a one-time handler again.
        handler.removed = handler.once;
        Guard(handler.owner, [&] { handler.thunk(arguments); });
    }
    // With nested raises the count stays above 0 until the outermost ends, and only that one
    // sweeps.
    --held->raises;
    held->Sweep();
}

}  // namespace engine
