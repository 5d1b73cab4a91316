/*
 * Turns raw input into calls on the handlers of widgets. Each pointer has a `Contact` that
 * remembers what it hovers, pressed and may drag; presses fill it in, `OnSettled` keeps it up to
 * date as pointers and widgets move, and `LetGo` clears it. Keys bypass contacts and press a
 * `Selectable` through its `Hotkey`. `OnSettled` also derives the input focus from whether a
 * `PlayArea` can be reached.
 */
#include "engine/widgets/pointer_router.h"

#include <ranges>

#include "engine/core/fault.h"
#include "engine/widgets/hotkey.h"
#include "engine/widgets/play_area.h"
#include "engine/widgets/widget_queries.h"
#include "engine/widgets/widget_tree.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 20;  ///< Units that a finger may slip on a button before a scroll area takes it.

template <class Handler>
void Send(Ref<Object> object, void (Handler::*notice)(const PointerEvent&), const PointerEvent& event) {
    // A handler may destroy the object or change its list of components, so the reference and the
    // size are tested again before each step.
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        Component* component = object->Components()[i].get();
        auto* handler = component->IsActiveAndEnabled() ? dynamic_cast<Handler*>(component) : nullptr;
        if (handler) Guard(component, [&] { (handler->*notice)(event); });
    }
}

PointerEvent EventOf(const Pointer& pointer) {
    return {pointer.id, pointer.position};
}

Object* NearestDragged(const Object* target) {
    // `DragHandler` is not a `Component`, so the cast goes across to the other base of the same
    // object. It gives null when no handler was found.
    auto* handler = target ? dynamic_cast<Component*>(target->GetInParents<DragHandler>()) : nullptr;
    return handler ? &handler->GetObject() : nullptr;
}

/// A widget that has been hidden under a finger does not get the finger back when it shows again.
void ForgetIfHidden(Ref<Object>& object) {
    if (object && !object->IsActiveInHierarchy()) object = nullptr;
}

// Free without any play area, Play as soon as one of them can be reached, and Menu when all are
// covered or are not among the targets.
InputFocus CurrentFocus() {
    if (PlayArea::All().empty()) return InputFocus::Free;
    WidgetTree& tree = WidgetTree::Current();
    tree.CollectScreen();
    for (const PlayArea* area : PlayArea::All()) {
        for (const PlacedWidget& target : tree.Targets()) {
            if (target.rect == &area->GetTransform() && tree.Reach(target)) return InputFocus::Play;
        }
    }
    return InputFocus::Menu;
}

}  // namespace

PointerRouter::PointerRouter() {
    Input& input = Input::Current();
    input.Pressed.Add(this, &PointerRouter::OnPressed);
    input.Released.Add(this, &PointerRouter::OnReleased);
    input.Lost.Add(this, &PointerRouter::OnLost);
    input.KeyPressed.Add(this, &PointerRouter::OnKey);
    input.Settled.Add(this, &PointerRouter::OnSettled);
}

void PointerRouter::OnPressed(const Pointer& pointer) {
    Contact& contact = ContactOf(pointer);
    contact.position = pointer.position;
    contact.pressed = WidgetAt(pointer.position);
    contact.dragged = NearestDragged(contact.pressed);
    // Entering comes before the press, so a finger that lands on a widget sends enter and then
    // down.
    Hover(contact, pointer, contact.pressed);
    Send(contact.pressed, &PointerHandler::OnPointerDown, EventOf(pointer));
}

void PointerRouter::OnReleased(const Pointer& pointer) {
    Contact& contact = ContactOf(pointer);
    // The pointer may have moved since the last `OnSettled`. That rest of the way is handed on
    // first, and can still start a drag that takes the press away and so prevents the click.
    if (contact.position != pointer.position) Drag(contact, pointer);
    LetGo(contact, pointer, contact.pressed == WidgetAt(pointer.position));
    // The mouse goes on hovering after its button is up. A finger is gone, so it leaves its widget
    // and its contact is erased; the second `LetGo` finds the contact already cleared and sends
    // nothing.
    if (pointer.id != Pointer::kMouse) OnLost(pointer);
}

void PointerRouter::OnLost(const Pointer& pointer) {
    Contact& contact = ContactOf(pointer);
    LetGo(contact, pointer, false);
    Hover(contact, pointer, nullptr);
    std::erase_if(contacts, [&](const Contact& one) { return one.id == pointer.id; });
}

void PointerRouter::OnKey(std::string_view key) {
    if (Input::Current().WantsText()) return;
    WidgetTree& tree = WidgetTree::Current();
    tree.CollectScreen();
    // Goes from the last target to the first and stops at the first button it can press. A match
    // that is covered or not interactable lets the search go on.
    for (const PlacedWidget& target : std::views::reverse(tree.Targets())) {
        const Hotkey* hotkey = target.rect->Get<Hotkey>();
        if (!hotkey || !hotkey->Matches(key)) continue;
        Selectable& button = hotkey->Require<Selectable>();
        if (button.IsInteractable() && tree.Reach(target)) {
            button.Press();
            return;
        }
    }
}

void PointerRouter::OnSettled() {
    for (const Pointer& pointer : Input::Current().Pointers()) {
        Contact& contact = ContactOf(pointer);
        // Must come before `Drag`, which would otherwise go on with a widget that was hidden since
        // the last time.
        ForgetIfHidden(contact.pressed);
        ForgetIfHidden(contact.dragged);
        // Looked up anew even for a pointer at rest, since widgets may have moved, appeared or
        // gone beneath it.
        Hover(contact, pointer, WidgetAt(pointer.position));
        Drag(contact, pointer);
    }
    Input::Current().SetFocus(CurrentFocus());
}

// Adds a contact for an unknown pointer. That can move the vector's storage, so a reference from
// an earlier call must not be kept across it.
PointerRouter::Contact& PointerRouter::ContactOf(const Pointer& pointer) {
    const auto found = std::ranges::find(contacts, pointer.id, &Contact::id);
    return found != contacts.end() ? *found : contacts.emplace_back(Contact{pointer.id, pointer.position});
}

void PointerRouter::Hover(Contact& contact, const Pointer& pointer, Ref<Object> target) {
    if (contact.hovered == target) return;
    // The contact names the new target before any handler runs. Either side may be null, which
    // `Send` ignores.
    Send(std::exchange(contact.hovered, target), &PointerHandler::OnPointerExit, EventOf(pointer));
    Send(target, &PointerHandler::OnPointerEnter, EventOf(pointer));
}

void PointerRouter::Drag(Contact& contact, const Pointer& pointer) {
    if (!contact.dragged) return;
    const PointerEvent event{pointer.id, pointer.position, (pointer.position - contact.position) / PixelsPerUnit()};
    if (!contact.dragging) {
        const bool takesOver = contact.dragged != contact.pressed;
        // `position` stays at the press until the drag begins, so slow movement adds up. At 3
        // pixels a unit, 60 pixels on a button in a scroll area are 20 units and not yet enough. A
        // widget that is dragged itself starts at the slightest move.
        if (Length(event.delta) <= (takesOver ? kDragThreshold : 0)) return;
        // The button gets its up here and is forgotten, so the later release neither repeats it
        // nor clicks.
        if (takesOver) Send(std::exchange(contact.pressed, nullptr), &PointerHandler::OnPointerUp, event);
        contact.dragging = true;
        Send(contact.dragged, &DragHandler::OnBeginDrag, event);
    }
    contact.position = pointer.position;
    Send(contact.dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::LetGo(Contact& contact, const Pointer& pointer, bool click) {
    // Cleared before any handler is called, keeping only the id, the position and the hovered
    // widget. The copy says whom to tell.
    const Contact was = std::exchange(contact, {contact.id, pointer.position, contact.hovered});
    Send(was.pressed, &PointerHandler::OnPointerUp, EventOf(pointer));
    if (click) Send(was.pressed, &PointerHandler::OnPointerClick, EventOf(pointer));
    if (was.dragging) Send(was.dragged, &DragHandler::OnEndDrag, EventOf(pointer));
}

}  // namespace engine
