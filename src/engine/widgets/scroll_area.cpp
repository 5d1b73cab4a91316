/*
 * Moves a content rectangle by dragging, flinging and springing back. While a finger owns the
 * area, `OnDrag` moves the content and keeps a running velocity; once it lets go, `LateUpdate`
 * spends that velocity and pulls the content back by `WayBack`. Both use unscaled time, so
 * scrolling works while the game is paused.
 */
#include "engine/widgets/scroll_area.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"

namespace engine {
namespace {

constexpr float kOverdragShare = 0.35f;  ///< Of the finger's way, that the content follows beyond its ends.
constexpr float kSpringSharpness = 14;
constexpr float kVelocitySharpness = 25;  ///< How fast a fling forgets the earlier part of its drag.
constexpr float kRestingSpeed = 1;

}  // namespace

ENGINE_TYPE(ScrollArea);

void ScrollArea::Describe(Type<ScrollArea>& type) {
    type.Required("content", &ScrollArea::content)
        .Field("horizontal", &ScrollArea::horizontal)
        .Field("vertical", &ScrollArea::vertical)
        .Field("bounded", &ScrollArea::bounded)
        .Field("friction", &ScrollArea::friction);
}

void ScrollArea::OnBeginDrag(const PointerEvent& event) {
    if (finger) return;
    finger = event.pointerId;
    velocity = {};
}

void ScrollArea::OnDrag(const PointerEvent& event) {
    if (finger != event.pointerId) return;
    // Beyond an end the content lags behind the finger: a move of 10 units shifts it by 3.5.
    const Vec2 move = event.delta * Axes() * (WayBack() == Vec2() ? 1 : kOverdragShare);
    content->SetAnchoredPosition(content->AnchoredPosition() + move);
    const float seconds = Time::UnscaledDelta();
    // Blended over several frames, so one uneven frame does not decide the fling. A finger that
    // rests before lifting sends zero moves, which let the velocity die away. A frame of no length
    // is left out, as it would divide by zero.
    if (seconds > 0) velocity = Mix(velocity, move / seconds, Smoothing(kVelocitySharpness, seconds));
}

void ScrollArea::OnEndDrag(const PointerEvent& event) {
    if (finger == event.pointerId) finger.reset();
}

void ScrollArea::LateUpdate() {
    if (finger) return;
    const float seconds = Time::UnscaledDelta();
    const Vec2 wayBack = WayBack();
    // Beyond an end the fling is braked at 28 instead of `friction`, so that the spring soon wins.
    velocity *= 1 - Smoothing(wayBack == Vec2() ? friction : 2 * kSpringSharpness, seconds);
    if (Length(velocity) < kRestingSpeed) velocity = {};
    const Vec2 move = velocity * seconds + wayBack * Smoothing(kSpringSharpness, seconds);
    if (move != Vec2()) content->SetAnchoredPosition(content->AnchoredPosition() + move);
}

void ScrollArea::OnDisable() {
    // No end of the drag reaches a disabled component, and a finger left here would keep every
    // other one out.
    finger.reset();
    velocity = {};
}

Vec2 ScrollArea::WayBack() const {
    if (!bounded) return {};
    const Rect view = RectOf(*this).LocalRect();
    const Rect own = content->LocalRect();
    // Content smaller than the view rests where its pivot says.
    const Vec2 spare = glm::max(view.Size() - own.Size(), Vec2());
    // Content smaller than the view is treated as if it filled it. With a view of 300, content of
    // 100 and pivot 0.5, the spare 200 is split into 100 on each side, which centres it.
    const Vec2 min = Vec2(content->LocalPosition()) + own.min - spare * content->Pivot();
    const Vec2 max = min + own.Size() + spare;
    // At most one of the two terms is nonzero on an axis, as the padded content is no smaller than
    // the view. In a view from 0 to 300, content from 40 to 540 gives -40, and content from -250
    // to 250 gives 50.
    return (glm::min(view.min - min, Vec2()) + glm::max(view.max - max, Vec2())) * Axes();
}

}  // namespace engine
