/*
 * Holds the five buttons, one for each supported type of object, together with what a click needs:
 * the player, the player's interactor and the object to use.
 */
#pragma once

#include <array>

#include "ai/interaction/interactable_event.h"
#include "engine/widgets/button.h"
#include "gameplay/combat/characters/player.h"

/// Shows the button that uses whatever household object the player faces.
class UIInteract final : public engine::Component {
public:
    static void Describe(engine::Type<UIInteract>& type);
    /// The last one created.
    static engine::Ref<UIInteract>& Instance() { return engine::Static<engine::Ref<UIInteract>>(); }

    // Does nothing until an object has come into the player's reach. The five buttons all lead
    // here.
    void Interact();

private:
    using IInteractable = Corvale::Hushnook::IInteractable;
    using IInteractor = Corvale::Hushnook::IInteractor;

    void OnCreate() override;
    void OnInteractable(const InteractableEvent::Args& args);
    void OnInteractableEnded(const InteractableEvent::Args& args);
    bool IsPlayers(const IInteractor& interactor) const;
    void ShowOnlyButtonFor(engine::Ref<IInteractable> focused);
    engine::Button* ButtonFor(engine::Ref<IInteractable> focused) const;
    // `OnCreate` subscribes to what is listed here and `ShowOnlyButtonFor` hides it, so a button
    // left out would neither react nor disappear. The array size has to grow with the list.
    std::array<engine::Button*, 5> Buttons() const {
        return {btnSlide, btnHideBox, btnTrampoline, btnTrain, btnFerris};
    }

    engine::Ref<engine::Button> btnSlide;
    engine::Ref<engine::Button> btnHideBox;
    engine::Ref<engine::Button> btnTrampoline;
    engine::Ref<engine::Button> btnTrain;
    engine::Ref<engine::Button> btnFerris;
    engine::Ref<CharacterEvent> playerEvent;

    engine::Ref<Player> player;
    // Set together with `interactable`, from the same event, and passed to it on a click.
    engine::Ref<IInteractor> playerInteractor;
    engine::Ref<IInteractable> interactable;
};
