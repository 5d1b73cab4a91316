/*
 * Derives one visible state from a few flags and shows it as a tint and a squeeze. Pointer events
 * and setters change a flag and then call `ShowState`, which starts the squeeze and hands the
 * state to `DoStateTransition`. The action itself runs through `Press`, which a click and a hotkey
 * share. Subclasses say in `OnPressed` what it does.
 */
#include "engine/widgets/selectable.h"

#include "engine/scene/describe.h"

namespace engine {
namespace {

constexpr float kSqueezeSeconds = 0.06f;
constexpr float kReboundSeconds = 0.25f;

}  // namespace

void ColorBlock::Describe(Type<ColorBlock>& type) {
    type.Field("normal", &ColorBlock::normal)
        .Field("highlighted", &ColorBlock::highlighted)
        .Field("pressed", &ColorBlock::pressed)
        .Field("selected", &ColorBlock::selected)
        .Field("disabled", &ColorBlock::disabled)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
}

Color ColorBlock::Of(SelectionState state) const {
    switch (state) {
        case SelectionState::Normal: return normal;
        case SelectionState::Highlighted: return highlighted;
        case SelectionState::Pressed: return pressed;
        case SelectionState::Selected: return selected;
        case SelectionState::Disabled: return disabled;
    }
    return kBlack;
}

void Selectable::Describe(Type<Selectable>& type) {
    type.Field("interactable", &Selectable::interactable)
        .Found("targetGraphic", &Selectable::targetGraphic)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("pressedScale", &Selectable::pressedScale)
        .Operation("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::SetInteractable(bool value) {
    // `exchange` stores the new value and returns the old one, so setting the same value again
    // does not restart the fade.
    if (std::exchange(interactable, value) != value) ShowState();
}

void Selectable::SetTargetGraphic(Ref<Graphic> value) {
    // A new graphic takes the tint at once, since it has no earlier state of this widget to fade
    // from.
    if (std::exchange(targetGraphic, value) != value) ShowState(true);
}

void Selectable::SetSelected(bool value) {
    if (std::exchange(selected, value) != value) ShowState();
}

// The first match wins: being disabled hides a press, a press hides the selection, and the
// selection hides hovering.
SelectionState Selectable::State() const {
    if (!interactable) return SelectionState::Disabled;
    if (pointersDown > 0) return SelectionState::Pressed;
    if (selected) return SelectionState::Selected;
    return hovered ? SelectionState::Highlighted : SelectionState::Normal;
}

// `OnPressed` comes last, so nothing here is touched after a subclass has run its action, which
// may disable or destroy the widget.
void Selectable::Press() {
    if (!interactable || !IsActiveAndEnabled()) return;
    // A key, or a tap within one frame, shows the whole squeeze too.
    squeeze.To(pressedScale, 0);
    // On a tap the up event has already begun a short return to 1. The jump and this rebound
    // replace it, because the click follows the up.
    squeeze.To(1, kReboundSeconds, Ease::OutBack);
    OnPressed();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    ++pointersDown;
    ShowState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    // Stays at 0 if the press was forgotten by `OnDisable` in the meantime.
    pointersDown = std::max(pointersDown - 1, 0);
    ShowState();
}

void Selectable::OnPointerClick(const PointerEvent&) {
    Press();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    hovered = true;
    ShowState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    hovered = false;
    ShowState();
}

// Starts from rest: a squeeze or fade cut off by disabling is not resumed, and the current state
// appears without a fade.
void Selectable::OnEnable() {
    squeeze.To(1, 0);
    squeezed = false;
    ShowState(true);
}

void Selectable::OnDisable() {
    // The lift and the exit are not delivered while disabled, so the widget would come back
    // looking pressed. The selection is kept.
    pointersDown = 0;
    hovered = false;
}

void Selectable::ShowState(bool instant) {
    // Changes made while disabled are shown later by `OnEnable`.
    if (!IsActiveAndEnabled()) return;
    const bool pressed = State() == SelectionState::Pressed;
    // Moves only on entering or leaving the pressed state. A finger's exit right after a tap
    // changes the tint but does not cut the rebound short.
    if (std::exchange(squeezed, pressed) != pressed) squeeze.To(pressed ? pressedScale : 1, kSqueezeSeconds);
    DoStateTransition(State(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition != TransitionMode::ColorTint || !targetGraphic) return;
    targetGraphic->CrossFadeTint(colors.Of(state) * colors.colorMultiplier, instant ? 0 : colors.fadeDuration);
}

}  // namespace engine
