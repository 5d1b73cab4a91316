#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// Names one handler of one event, for removing it.
enum class Subscription { None };

/// The part of `Event` that does not depend on the arguments.
class EventBase {
public:
    /// Does nothing for a subscription that has already ended.
    void Remove(Subscription subscription);
    /// Removes all the handlers of one owner.
    void Remove(Owner owner);
    void Clear();
    bool HasHandlers() const;

    /// Handlers held by all events together, for finding leaks.
    static int HandlerCount();

protected:
    using Thunk = std::function<void(const void* arguments)>;

    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase() { Clear(); }

    Subscription Append(Owner owner, Thunk thunk, bool once);
    void Call(const void* arguments) const;

private:
    struct Handlers;
    std::shared_ptr<Handlers> handlers;  ///< Shared with a raise in progress, which may outlive the event.
};

/// Calls its handlers in the order they were added. A handler ends with its owner; it may add, remove and destroy
/// anything during a raise, and an exception in it does not reach the raiser. One added during a raise waits for the
/// next.
template <class... Args>
class Event : public EventBase {
public:
    /// `handler` is a callable or a member function of `owner`, taking either all the arguments or none.
    template <class O, class F>
    Subscription Add(O* owner, F handler) {
        return Append(owner, Wrap(owner, std::move(handler)), false);
    }

    /// The handler is removed just before its first call.
    template <class O, class F>
    Subscription AddOnce(O* owner, F handler) {
        return Append(owner, Wrap(owner, std::move(handler)), true);
    }

    void Raise(Args... args) const {
        const Pack pack{args...};
        Call(&pack);
    }

private:
    using Pack = std::tuple<Args&...>;

    template <class O, class F>
    static Thunk Wrap([[maybe_unused]] O* owner, F handler) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            if constexpr (std::is_invocable_v<F, O*, Args&...>) {
                return Wrap(owner, [owner, handler](Args&... args) { (owner->*handler)(args...); });
            } else {
                return [owner, handler](const void*) { (owner->*handler)(); };
            }
        } else if constexpr (std::is_invocable_v<F&, Args&...>) {
            return
                [f = std::move(handler)](const void* pack) mutable { std::apply(f, *static_cast<const Pack*>(pack)); };
        } else {
            return [f = std::move(handler)](const void*) mutable { f(); };
        }
    }
};

}  // namespace engine
