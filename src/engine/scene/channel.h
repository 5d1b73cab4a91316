#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/fault.h"
#include "engine/math/vector.h"
#include "engine/scene/entity.h"

namespace engine {

/// An event that is an asset, so that scenes can join raisers and listeners that know nothing of each other. As a
/// field's type, this base takes a channel of any payload.
class AnyChannel : public Asset {
public:
    static void Describe(Type<AnyChannel>& type);

    /// An untyped registration: the handler takes nothing, and nothing is replayed to it.
    template <class O, class F>
    void Register(O* owner, F handler) {
        untyped.Add(owner, std::move(handler));
    }
    template <class O, class F>
    void RegisterOnce(O* owner, F handler) {
        untyped.AddOnce(owner, std::move(handler));
    }
    /// Removes all the handlers of `owner`. They also end with it.
    virtual void Unregister(Owner owner) { untyped.Remove(owner); }

    /// Without a payload: only the untyped handlers run, and nothing is kept for replay.
    virtual void Raise() { untyped.Raise(); }

protected:
    Event<> untyped;
    int replay = 0;  ///< How many recent values a typed registration is given.
};

/// A channel with a payload. Name one by deriving from it: `class CharacterEvent final : public Channel<Ref<...>> {}`.
template <class T>
class Channel : public AnyChannel {
public:
    using AnyChannel::Raise;

    /// A handler that takes the payload is typed, and is given the recent values at once; one that takes nothing is
    /// untyped. It is a callable or a member function of `owner`.
    template <class O, class F>
    void Register(O* owner, F handler) {
        if constexpr (std::is_invocable_v<F&> || (std::is_member_pointer_v<F> && std::is_invocable_v<F&, O*>)) {
            untyped.Add(owner, std::move(handler));
        } else {
            typed.Add(owner, handler);
            if (!recent.empty()) Replay(owner, std::move(handler));
        }
    }

    void Unregister(Owner owner) override {
        untyped.Remove(owner);
        typed.Remove(owner);
    }

    /// Runs the untyped handlers, then the typed ones, then keeps the value for replay.
    void Raise(T value) {
        untyped.Raise();
        typed.Raise(value);
        if (replay <= 0) return;
        if (std::ssize(recent) >= replay) recent.erase(recent.begin());
        recent.push_back(std::move(value));
    }

private:
    template <class O, class F>
    void Replay(O* owner, F handler) const {
        Event<const T&> newcomer;
        newcomer.Add(owner, std::move(handler));
        for (const T& value : std::vector(recent)) {
            if constexpr (requires { value.WasDestroyed(); }) {
                if (value.WasDestroyed()) continue;
            }
            newcomer.Raise(value);
        }
    }

    Event<const T&> typed;
    std::vector<T> recent;
};

/// The payload of a channel that has none: a handler that takes it makes a typed registration.
struct Void {};

/// A channel that only tells that something has happened.
class VoidEvent final : public Channel<Void> {
public:
    /// Counts as a raise with a payload, so both kinds of handler run.
    void Raise() override { Channel::Raise(Void()); }
};

class BoolEvent final : public Channel<bool> {
public:
    static void Describe(Type<BoolEvent>& type);
};

class IntEvent final : public Channel<int> {
public:
    static void Describe(Type<IntEvent>& type);
};

class FloatEvent final : public Channel<float> {
public:
    static void Describe(Type<FloatEvent>& type);
};

class VectorEvent final : public Channel<Vec3> {};

}  // namespace engine
