/*
 * Feeds on-screen touches into the game as control values and keeps rectangles sized to their
 * canvas. The look pad works from pointer events: press, drag and release each end in SendValue,
 * and one held finger shuts out the rest. The move control polls its joystick instead. The sprint
 * button needs to be told a pointer id first, and reacts when that same pointer enters it. The
 * look pad and the scaler both set their size once in Start, through the shared helper.
 */
#include "engine/core/device.h"
#include "engine/input/on_screen_control.h"
#include "engine/scene/describe.h"
#include "engine/widgets/canvas.h"
#include "kit/joystick.h"

using namespace engine;

namespace {

/// Sizes a rectangle as a share of its canvas, now and whenever the screen changes shape.
void KeepShareOfCanvas(Ref<RectTransform> rect, Vec2 share) {
    const Ref<Canvas> canvas = Canvas::RootOf(*rect);
    // Captures by value, because the resize event runs this long after the function has returned.
    // A share of {0.5, 1} on a 1920 by 1080 canvas gives 960 by 1080.
    const auto fit = [rect, canvas, share] { rect->SetSizeDelta(RectOf(*canvas).Size() * share); };
    fit();
    Device::Current().Resized.Add(rect.Get(), fit);
}

}  // namespace

/// Turns the drags of one finger into look input.
class OnScreenLookControl final : public OnScreenControl, public PointerHandler, public DragHandler {
public:
    static void Describe(Type<OnScreenLookControl>& type) {
        type.Base<OnScreenControl>()
            .Found("containerRect", &OnScreenLookControl::containerRect)
            .Field("joystickRange", &OnScreenLookControl::joystickRange)
            .Field("magnitudeMultiplier", &OnScreenLookControl::magnitudeMultiplier)
            .Field("invertXOutputValue", &OnScreenLookControl::invertXOutputValue)
            .Field("invertYOutputValue", &OnScreenLookControl::invertYOutputValue);
    }

    // While no finger holds the pad, any pointer passes. Once finger 0 holds it, finger 1 is
    // refused until LetGo clears the id.
    bool IsTouchValid(const PointerEvent& event) const { return !touchId || touchId == event.pointerId; }

    void OnPointerDown(const PointerEvent& event) override {
        if (!IsTouchValid(event)) return;
        downData = event;
        touchId = event.pointerId;
        // The press counts as the first drag, so its own delta is sent at once.
        OnDrag(event);
    }

    void OnDrag(const PointerEvent& event) override {
        if (!IsTouchValid(event)) return;
        // The length is capped before the multiplier is applied, so a multiplier of 2 can send a
        // length of up to 2. Inversion only flips signs, and so cannot undo the cap.
        OutputPointerEventValue(ApplyInversionFilter(ClampValuesToMagnitude(ApplySizeDelta(event.delta))) *
                                magnitudeMultiplier);
    }

    void OnPointerUp(const PointerEvent& event) override {
        if (IsTouchValid(event)) LetGo();
    }

private:
    /// What a swipe across the whole pad adds up to.
    static constexpr float kFullSwipe = 2.5f;

    // A finger held while the control was switched off would otherwise keep the pad to itself.
    // Before the first press there is nothing to let go of, so nothing is sent.
    void OnEnable() override {
        if (downData) LetGo();
    }

    void Start() override { KeepShareOfCanvas(containerRect, {0.5f, 1}); }

    void LetGo() {
        touchId.reset();
        // A closing zero, so that the last value sent is not that of the final drag.
        OutputPointerEventValue({});
    }

    void OutputPointerEventValue(Vec2 value) const { SendValue(value); }
    // Dividing by the pad's size makes a swipe count the same on every screen. On a pad 960 wide,
    // a delta of 96 becomes 0.1 * 2.5 = 0.25, and one of 480 becomes 1.25, which the cap then cuts
    // to 1.
    Vec2 ApplySizeDelta(Vec2 delta) const { return delta / containerRect->Size() * kFullSwipe; }
    static Vec2 ClampValuesToMagnitude(Vec2 value) { return ClampLength(value, 1); }
    static float InvertValue(float value) { return -value; }
    Vec2 ApplyInversionFilter(Vec2 value) const {
        return {invertXOutputValue ? InvertValue(value.x) : value.x,
                invertYOutputValue ? InvertValue(value.y) : value.y};
    }

    Ref<RectTransform> containerRect;
    float joystickRange = 50;
    float magnitudeMultiplier = 1;
    bool invertXOutputValue = false;
    bool invertYOutputValue = false;
    // Empty while no finger holds the pad.
    std::optional<int> touchId;
    std::optional<PointerEvent> downData;  ///< The last press.
};

// Sends the joystick's direction on every update, changed or not, so it needs no press or release
// handling of its own.
class OnScreenMoveControl final : public OnScreenControl {
public:
    static void Describe(Type<OnScreenMoveControl>& type) {
        type.Base<OnScreenControl>().Found("joystick", &OnScreenMoveControl::joystick);
    }

private:
    void Update() override { SendValue(joystick->Direction()); }

    Ref<kit::Joystick> joystick;
};

/// Switches running on when the stick's finger slides onto it, until that finger lets go.
class OnScreenSprintControl final : public OnScreenControl, public PointerHandler {
public:
    static void Describe(Type<OnScreenSprintControl>& type) {
        type.Base<OnScreenControl>()
            .Operation("SetPointerId", &OnScreenSprintControl::SetPointerId)
            .Operation("StopSprinting", &OnScreenSprintControl::StopSprinting);
    }

    // The id must be set before the finger arrives, as OnPointerEnter compares against it at that
    // moment.
    void SetPointerId(std::optional<int> id) {
        pointerId = id;
        if (!id) StopSprinting();
    }

    void StopSprinting() { OutputPointerEventValue(false); }

    void OnPointerEnter(const PointerEvent& event) override {
        // An empty id equals no pointer, so nothing starts a sprint until one is set. Leaving the
        // button is not handled, which lets the finger slide on while the sprint lasts.
        if (pointerId == event.pointerId) OutputPointerEventValue(true);
    }

private:
    void OutputPointerEventValue(bool sprinting) const { SendValue(sprinting ? 1.0f : 0.0f); }

    std::optional<int> pointerId;
};

/// Sizes its rectangle as a share of the canvas.
class RectTransformScaler final : public Component {
public:
    static void Describe(Type<RectTransformScaler>& type) {
        type.Field("widthScale", &RectTransformScaler::widthScale)
            .Field("heightScale", &RectTransformScaler::heightScale);
    }

private:
    void Start() override { KeepShareOfCanvas(RectOf(*this), {widthScale, heightScale}); }

    float widthScale = 1;
    float heightScale = 1;
};

ENGINE_TYPE(OnScreenLookControl);
ENGINE_TYPE(OnScreenMoveControl);
ENGINE_TYPE(OnScreenSprintControl);
ENGINE_TYPE(RectTransformScaler);
