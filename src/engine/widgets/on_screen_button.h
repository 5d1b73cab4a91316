#pragma once

#include "engine/input/on_screen_control.h"
#include "engine/widgets/pointer_event.h"

namespace engine {

/// Holds its control at 1 while a finger is on it. A `Button` on the same object gives it its look.
class OnScreenButton final : public OnScreenControl, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnDisable() override;

    int pointersDown = 0;
};

}  // namespace engine
