#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/widgets/pointer_event.h"

namespace kit {

/// An on-screen stick: its own rectangle takes the finger, and the handle follows it within the background.
class Joystick : public engine::Component, public engine::PointerHandler, public engine::DragHandler {
public:
    static void Describe(engine::Type<Joystick>& type);

    /// At most of length 1.
    engine::Vec2 Direction() const { return direction; }

    void OnPointerDown(const engine::PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent&) override { Tilt({}); }

protected:
    void Start() override { Tilt(direction); }
    /// What puts the background's centre at that screen point.
    engine::Vec2 ScreenPointToAnchoredPosition(engine::Vec2 screenPoint) const;

    engine::Ref<engine::RectTransform> background;

private:
    void Tilt(engine::Vec2 value);
    float Radius() const { return background->Size().x / 2; }

    engine::Ref<engine::RectTransform> handle;
    float handleRange = 0.7f;  ///< The share of the background's radius at which it is fully tilted.
    float deadZone = 0.1f;

    engine::Vec2 direction;
};

}  // namespace kit
