/*
 * Switches the glow of objects on and off as the focus of the interactor on the same object
 * changes. The events are shared by all interactors, so each handler first drops those of other
 * callers.
 */
#include "ai/interaction/outline_interactable.h"

#include <ranges>

#include "engine/scene/describe.h"

using namespace Corvale::Hushnook;

ENGINE_TYPE(OutlineInteractable);

void OutlineInteractable::OnCreate() {
    interactor = Require<IInteractor>();
    InteractableEvent::OnInteractable().Add(this, &OutlineInteractable::OnInteractable);
    InteractableEvent::OnInteractableEnded().Add(this, &OutlineInteractable::OnInteractableEnded);
}

void OutlineInteractable::OnInteractable(const InteractableEvent::Args& args) {
    if (interactor == &args.Caller) LightFirst();
}

void OutlineInteractable::OnInteractableEnded(const InteractableEvent::Args& args) {
    if (interactor != &args.Caller) return;
    // The object may have left the list already, in which case the loop below would miss it.
    if (interactable == &args.Receiver) args.Receiver.Glow(false);
    // The first entry is skipped because LightFirst is about to light it.
    for (IInteractable* other : interactor->Interactables() | std::views::drop(1)) {
        if (other) other->Glow(false);
    }
    LightFirst();
}

void OutlineInteractable::LightFirst() {
    const auto& inReach = interactor->Interactables();
    if (inReach.empty()) return;
    interactable = inReach.front();
    if (interactable) interactable->Glow(true);
}
