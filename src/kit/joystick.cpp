/*
 * Turns a finger's position into a tilt of length 0 to 1 and moves the handle to match.
 */
#include "kit/joystick.h"

#include "engine/scene/describe.h"
#include "engine/widgets/canvas.h"

namespace kit {

using namespace engine;

void Joystick::Describe(Type<Joystick>& type) {
    type.Required("background", &Joystick::background)
        .Required("handle", &Joystick::handle)
        .Field("handleRange", &Joystick::handleRange)
        .Field("deadZone", &Joystick::deadZone);
}

void Joystick::OnDrag(const PointerEvent& event) {
    // With a radius of 100 and a range of 0.7, a finger 35 units out gives 0.5, and from 70 on it
    // gives 1.
    const Vec2 tilt = ClampLength(ScreenToLocal(*background, event.position) / (Radius() * handleRange), 1);
    Tilt(Length(tilt) > deadZone ? tilt : Vec2());
}

void Joystick::Tilt(Vec2 value) {
    direction = value;
    handle->SetAnchoredPosition(value * Radius() * handleRange);
}

// Shifts the present anchored position by the distance from the background to the point, both in
// the parent's space.
Vec2 Joystick::ScreenPointToAnchoredPosition(Vec2 screenPoint) const {
    return background->AnchoredPosition() + ScreenToLocal(*background->Parent(), screenPoint) -
           Vec2(background->LocalPosition());
}

}  // namespace kit
