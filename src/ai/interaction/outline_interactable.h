#pragma once

#include "ai/interaction/interactable_event.h"

/// Lights up whatever the interactor on its object focuses.
class OutlineInteractable final : public engine::Component {
private:
    void OnCreate() override;
    void OnInteractable(const InteractableEvent::Args& args);
    void OnInteractableEnded(const InteractableEvent::Args& args);
    void LightFirst();

    engine::Ref<Corvale::Hushnook::IInteractor> interactor;
    engine::Ref<Corvale::Hushnook::IInteractable> interactable;  ///< The one it lit last.
};
