/*
 * Works out a widget's size and origin from its anchors, pivot and parent rectangle on each call,
 * and invalidates the transform when one of its own values changes.
 */
#include "engine/scene/rect_transform.h"

#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(RectTransform);

void RectTransform::Describe(Type<RectTransform>& type) {
    type.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("size", &RectTransform::sizeDelta);
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-size * pivot, size * (1.0f - pivot)};
}

Vec2 RectTransform::Size() const {
    const RectTransform* above = anchorMin == anchorMax ? nullptr : ParentRect();
    // With anchors at 0 and 1 in a parent 200 wide, a `sizeDelta` of -20 gives 180. Anchors that
    // are together need no walk up the parents.
    return above ? sizeDelta + above->Size() * (anchorMax - anchorMin) : sizeDelta;
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    offset = {value, offset.z};
    Invalidate();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Reshape(anchorMin, min);
    Reshape(anchorMax, max);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Needs the new `sizeDelta`: offsets 10 and -10 make it -20, and with the pivot at 0.5 the
    // position is 0.
    SetAnchoredPosition(min + sizeDelta * pivot);
}

Vec3 RectTransform::Origin() const {
    const RectTransform* above = ParentRect();
    if (!above) return {};
    const Vec2 anchor = anchorMin + (anchorMax - anchorMin) * pivot;
    return {above->Size() * (anchor - above->pivot), 0};
}

void RectTransform::Reshape(Vec2& property, Vec2 value) {
    if (std::exchange(property, value) != value) Invalidate();
}

}  // namespace engine
