#pragma once

#include "engine/core/fault.h"
#include "engine/physics/listeners.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"

namespace engine {

/// Calls `tell` with each of the object's components that is a `Listener`, for as long as the object is active.
template <class Listener, class Tell>
void Notify(Ref<Object> object, const Tell& tell) {
    for (std::size_t i = 0; object && object->IsActiveInHierarchy() && i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        if (auto* listener = dynamic_cast<Listener*>(component)) Guard(component, [&] { tell(*listener); });
    }
}

/// The same for a collider's object, and then for its body's.
template <class Listener, class Tell>
void NotifyAbout(Collider& collider, const Tell& tell) {
    const Rigidbody* body = collider.AttachedRigidbody();
    const Ref<Object> own = collider.GetObject();
    const Ref<Object> bodyObject = body ? &body->GetObject() : nullptr;
    Notify<Listener>(own, tell);
    if (bodyObject != own) Notify<Listener>(bodyObject, tell);
}

}  // namespace engine
