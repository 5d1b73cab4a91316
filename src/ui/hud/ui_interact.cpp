/*
 * Listens to the interactable events of all interactors and reacts only to the player's. An event
 * picks the first object in reach, and the type of that object decides which of the five buttons
 * is visible. The buttons share one handler, `Interact`, which acts on the remembered object and
 * not on the button that was clicked.
 */
#include "ui/hud/ui_interact.h"

#include "ai/interaction/ferris.h"
#include "ai/interaction/hide_box.h"
#include "ai/interaction/slide.h"
#include "ai/interaction/train.h"
#include "ai/interaction/trampoline.h"
#include "engine/scene/describe.h"

using namespace engine;

ENGINE_TYPE(UIInteract);

namespace {

// The first entry counts as the focus; with nothing in reach the result is null, which hides every
// button.
Ref<Corvale::Hushnook::IInteractable> FocusOf(Corvale::Hushnook::IInteractor& interactor) {
    const auto& inReach = interactor.Interactables();
    return inReach.empty() ? nullptr : inReach.front();
}

}  // namespace

void UIInteract::Describe(Type<UIInteract>& type) {
    type.Required("btnSlide", &UIInteract::btnSlide)
        .Required("btnHideBox", &UIInteract::btnHideBox)
        .Required("btnTrampoline", &UIInteract::btnTrampoline)
        .Required("btnTrain", &UIInteract::btnTrain)
        .Required("btnFerris", &UIInteract::btnFerris)
        .Required("playerEvent", &UIInteract::playerEvent);
}

void UIInteract::OnCreate() {
    Instance() = this;
    playerEvent->Register(this, [this](Ref<Tidewrack::Character> character) { player = character.As<Player>(); });
    InteractableEvent::OnInteractable().Add(this, &UIInteract::OnInteractable);
    InteractableEvent::OnInteractableEnded().Add(this, &UIInteract::OnInteractableEnded);
    for (Button* button : Buttons()) button->Clicked.Add(this, &UIInteract::Interact);
}

void UIInteract::Interact() {
    // Nothing has come into the player's reach yet.
    if (!interactable) return;
    // A rider can face another ride in passing, and two that carried the same body would each hand it to the other.
    const Corvale::IEffectable* body = playerInteractor ? playerInteractor->GetEffectable() : nullptr;
    // Only a `Ride` is refused while the body is busy. Other objects still get the call, even in
    // the middle of an interaction.
    if (body && body->IsInteracting() && interactable.As<Ride>()) return;
    interactable->Interact(playerInteractor);
}

void UIInteract::OnInteractable(const InteractableEvent::Args& args) {
    if (!IsPlayers(args.Caller)) return;
    playerInteractor = args.Caller;
    interactable = FocusOf(args.Caller);
    ShowOnlyButtonFor(interactable);
}

void UIInteract::OnInteractableEnded(const InteractableEvent::Args& args) {
    if (IsPlayers(args.Caller)) ShowOnlyButtonFor(FocusOf(args.Caller));
}

// An interactor is the player's if its body is owned by the player's own transform, compared by
// address. Before a player is announced the answer is no for everyone.
bool UIInteract::IsPlayers(const IInteractor& interactor) const {
    const Corvale::IEffectable* body = interactor.GetEffectable();
    return player && body && &body->Owner() == &player->GetTransform();
}

void UIInteract::ShowOnlyButtonFor(Ref<IInteractable> focused) {
    // Hiding all of them first leaves at most one visible, whatever was shown before.
    for (Button* button : Buttons()) button->GetObject().SetActive(false);
    if (Button* button = ButtonFor(focused)) button->GetObject().SetActive(true);
}

// An object of none of these types gets no button. A new type needs a line here, and its button an
// entry in `Buttons`.
Button* UIInteract::ButtonFor(Ref<IInteractable> focused) const {
    if (focused.As<Slide>()) return btnSlide;
    if (focused.As<Quorvel::Skitterden::HideBox>()) return btnHideBox;
    if (focused.As<Trampoline>()) return btnTrampoline;
    if (focused.As<FerrisBox>()) return btnFerris;
    if (focused.As<Train>()) return btnTrain;
    return nullptr;
}
