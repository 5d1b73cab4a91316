/*
 * Moves an on-screen stick to the point where a finger lands, shows it while held, and hides it
 * and puts it back on release. touchId records the owning finger, and events from others are
 * ignored until it is cleared. Hold changes owner, position and visibility together and tells the
 * listeners; enabling and disabling both force a release.
 */
#include "engine/scene/describe.h"
#include "engine/scene/signal.h"
#include "engine/widgets/canvas_group.h"
#include "kit/joystick.h"

using namespace engine;

using NullableIntEvent = Signal<std::optional<int>>;

/// A stick that appears under the finger that presses its area, and belongs to that finger until it lets go.
class MovementJoystick final : public kit::Joystick {
public:
    static void Describe(Type<MovementJoystick>& type) {
        type.Base<Joystick>()
            .Required("canvasGroup", &MovementJoystick::canvasGroup)
            .Field("onTouchRegistered", &MovementJoystick::onTouchRegistered);
    }

    // A free stick accepts any pointer; one held by finger 2 accepts only id 2.
    bool IsTouchValid(const PointerEvent& event) const { return !touchId || touchId == event.pointerId; }

    void OnPointerDown(const PointerEvent& event) override {
        if (!IsTouchValid(event)) return;
        downData = event;
        Hold(event.pointerId, ScreenPointToAnchoredPosition(event.position));
        Joystick::OnPointerDown(event);
    }

    void OnDrag(const PointerEvent& event) override {
        // Stricter than IsTouchValid: an empty touchId equals no id, so a drag without an accepted
        // press does nothing.
        if (touchId == event.pointerId) Joystick::OnDrag(event);
    }

    void OnPointerUp(const PointerEvent& event) override {
        if (!IsTouchValid(event)) return;
        Hold(std::nullopt, initialPosition);
        Joystick::OnPointerUp(event);
    }

private:
    void OnEnable() override { LetGo(); }
    void OnDisable() override { LetGo(); }

    void Start() override {
        Joystick::Start();
        // A finger that already holds the stick has moved the background, so its position then is
        // not the resting one.
        if (!touchId) initialPosition = background->AnchoredPosition();
    }

    void Hold(std::optional<int> finger, Vec2 position) {
        touchId = finger;
        onTouchRegistered.Raise(finger);
        background->SetAnchoredPosition(position);
        canvasGroup->SetAlpha(finger ? 1 : 0);
    }

    void LetGo() {
        // Replays the last accepted press as a release. Its id either matches touchId or finds the
        // stick free, so OnPointerUp does not turn it away.
        if (downData) OnPointerUp(*downData);
        canvasGroup->SetAlpha(0);
    }

    Ref<CanvasGroup> canvasGroup;
    NullableIntEvent onTouchRegistered;  ///< With the finger that has taken the stick, or none when it has let go.

    std::optional<PointerEvent> downData;
    Vec2 initialPosition;
    std::optional<int> touchId;
};

ENGINE_TYPE(MovementJoystick);
