#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/data.h"
#include "engine/core/event.h"
#include "engine/scene/entity.h"

namespace engine {

class Object;

/// An operation named in content: `[target, "Operation"]` or `[target, "Operation", argument]`. When the target is an
/// object, the operation is its own or that of its first component that has it.
struct Call {
    /// Does nothing once the target is gone. `passed` is used when content gives no argument.
    void Invoke(const Argument& passed = {}) const;

    Ref<Entity> target;
    std::string operation;
    Argument argument;
};

Argument ReadArgument(const Data& data);
Call ReadCall(const Data& data, Object* holder);
void Retarget(Call& call, const CopyMap& map);

/// An event that content can wire up too: as a field it is a list of `Call`s, which run before the handlers that code
/// has added. It carries nothing, or one value that a named operation can take.
template <class... Args>
class Signal : public Event<Args...> {
public:
    void Raise(Args... args) const {
        for (const Call& call : calls) call.Invoke(Pass(args...));
        Event<Args...>::Raise(args...);
    }

    std::vector<Call> calls;

private:
    static Argument Pass() { return {}; }
    static Argument Pass(const Argument& value) { return value; }
    template <class T>
    static Argument Pass(const std::optional<T>& value) {
        return value ? Argument(*value) : Argument();
    }
};

template <class... Args>
struct Codec<Signal<Args...>> {
    static void Read(const Data& data, Signal<Args...>& signal, Object* holder) {
        signal.calls.clear();
        for (const Data& item : data.Items()) signal.calls.push_back(ReadCall(item, holder));
    }
    static void Copy(const Signal<Args...>& from, Signal<Args...>& to, const CopyMap& map) {
        to.calls = from.calls;
        for (Call& call : to.calls) Retarget(call, map);
    }
};

}  // namespace engine
