/*
 * Casts one ray forward from its own transform on each update and takes the object it hits as the
 * focus. A change goes out through InteractableEvent, the end of the old focus before the start of
 * the new one. Interactables serves the same result as a list.
 */
#include "ai/interaction/raycast_interactor.h"

#include "ai/interaction/interactable_event.h"
#include "engine/physics/physics.h"
#include "engine/scene/describe.h"

using namespace engine;

ENGINE_TYPE(RaycastInteractor);

void RaycastInteractor::Describe(Type<RaycastInteractor>& type) {
    type.Required("interactableLayerMask", &RaycastInteractor::interactableLayerMask)
        .Field("distance", &RaycastInteractor::distance);
}

void RaycastInteractor::OnCreate() {
    InteractorBase::OnCreate();
    interactables.reserve(1);
}

void RaycastInteractor::Update() {
    const Transform& own = GetTransform();
    const auto hit = Physics::Raycast({own.Position(), own.Forward()}, distance, interactableLayerMask);
    currentInteractable = hit ? hit->collider->Get<IInteractable>() : nullptr;
    // Filled before the events go out, because listeners read the list in their handlers. A count
    // of 0 leaves it empty rather than holding a null.
    interactables.assign(currentInteractable ? 1 : 0, currentInteractable);
    // The same object, or nothing twice in a row, raises no event.
    if (currentInteractable == lastInteractable) return;

    if (lastInteractable) InteractableEvent::OnInteractableEnded().Raise({*this, *lastInteractable});
    if (currentInteractable) InteractableEvent::OnInteractable().Raise({*this, *currentInteractable});
    lastInteractable = currentInteractable;
}

void RaycastInteractor::OnDisable() {
    if (currentInteractable) InteractableEvent::OnInteractableEnded().Raise({*this, *currentInteractable});
    // Forgetting the last object makes the next update announce it afresh if the ray still hits
    // it.
    lastInteractable = nullptr;
}
