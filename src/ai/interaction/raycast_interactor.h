/*
 * Declares an interactor whose list is fed by a single ray, so it holds one object at most and
 * changes only in Update.
 */
#pragma once

#include "ai/interaction/interactor_base.h"
#include "engine/scene/layers.h"

/// Focuses the one object that it faces.
class RaycastInteractor final : public InteractorBase {
public:
    using IInteractable = Corvale::Hushnook::IInteractable;

    static void Describe(engine::Type<RaycastInteractor>& type);

    const std::vector<engine::Ref<IInteractable>>& Interactables() override { return interactables; }

private:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override;

    engine::LayerMask interactableLayerMask;
    float distance = 5;

    engine::Ref<IInteractable> currentInteractable;
    engine::Ref<IInteractable> lastInteractable;  ///< As last announced.
    // Rebuilt on each update from currentInteractable, so callers shouldn't keep iterators or
    // references to its entries.
    std::vector<engine::Ref<IInteractable>> interactables;
};
