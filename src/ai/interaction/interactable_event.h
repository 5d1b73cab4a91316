/*
 * Carries the news of focus gained and lost from interactors to listeners through two events held
 * in one static instance. A listener hears whichever interactor raises them, so it has to compare
 * Caller with its own.
 */
#pragma once

#include "ai/interaction/interaction.h"
#include "engine/core/statics.h"

/// Tells of every interactor's focus coming to an object and leaving it.
class InteractableEvent {
public:
    struct Args {
        Corvale::Hushnook::IInteractor& Caller;
        Corvale::Hushnook::IInteractable& Receiver;
    };

    static engine::Event<const Args&>& OnInteractable() { return engine::Static<InteractableEvent>().began; }
    static engine::Event<const Args&>& OnInteractableEnded() { return engine::Static<InteractableEvent>().ended; }

    // Drops the listeners of both events; those that are still alive must add themselves again to
    // hear more.
    static void ResetStatic() {
        OnInteractable().Clear();
        OnInteractableEnded().Clear();
    }

private:
    engine::Event<const Args&> began;
    engine::Event<const Args&> ended;
};
