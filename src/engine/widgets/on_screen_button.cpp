/*
 * Counts the fingers on the button, so that its control returns to 0 with the last lift and not
 * the first.
 */
#include "engine/widgets/on_screen_button.h"

#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(OnScreenButton);

void OnScreenButton::OnPointerDown(const PointerEvent&) {
    ++pointersDown;
    SendValue(1);
}

void OnScreenButton::OnPointerUp(const PointerEvent&) {
    pointersDown = std::max(pointersDown - 1, 0);
    if (pointersDown == 0) SendValue(0);
}

void OnScreenButton::OnDisable() {
    // A disabled component hears no lift from the router. A count left at 1 would make the next
    // tap go 2, 1 and never send 0.
    pointersDown = 0;
    OnScreenControl::OnDisable();
}

}  // namespace engine
