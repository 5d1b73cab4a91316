#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/core/tracked.h"

namespace engine {

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak reference that reads as empty once its target is destroyed; using an empty one throws. `T` is a `Tracked`
/// class or an interface that one implements. It converts to and from a plain pointer, which is safe to hold until
/// the end of the frame and no longer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : pointer(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Tracked, T>) {
            handle = target->GetHandle();
        } else {
            handle = dynamic_cast<const Tracked&>(*target).GetHandle();
        }
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : pointer(other.Get()), handle(other.GetHandle()) {}

    T* Get() const { return handle.IsAlive() ? pointer : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!handle.IsAlive()) ThrowEmptyRef(typeid(T*));
        return pointer;
    }

    /// The target as a `U`, or null.
    template <class U>
    U* As() const {
        return dynamic_cast<U*>(Get());
    }

    Handle GetHandle() const { return handle; }
    /// Tells a reference whose target has gone from one that never had any.
    bool WasDestroyed() const { return handle.IsSet() && !handle.IsAlive(); }

    /// Two references to one target stay equal after its death, so that it can still be found in a list.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return handle == other.GetHandle();
    }
    template <class U>
    bool operator==(U* other) const {
        return Get() == other;
    }
    bool operator==(std::nullptr_t) const { return !handle.IsAlive(); }

private:
    T* pointer = nullptr;
    Handle handle;
};

/// Whom a subscription, tween or callback ends with: usually `this`.
using Owner = Ref<const Tracked>;

}  // namespace engine
