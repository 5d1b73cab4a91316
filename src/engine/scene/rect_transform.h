#pragma once

#include "engine/math/shapes.h"
#include "engine/scene/transform.h"

namespace engine {

/// The transform of a widget: a rectangle that hangs from anchors in its parent's rectangle, with y up. An object has
/// one when its description has a "rect". The rectangle is worked out when it is read, so it is always true.
class RectTransform final : public Transform {
public:
    static void Describe(Type<RectTransform>& type);

    /// In its own space, where the pivot is the origin.
    Rect LocalRect() const;
    Vec2 Size() const;

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return offset; }
    void SetAnchoredPosition(Vec2 value);
    /// How much larger it is than the span of its anchors: its size, when they are together.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value) { Reshape(sizeDelta, value); }

    /// Fractions of the parent's rectangle.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    /// A fraction of its own rectangle.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 value) { Reshape(pivot, value); }

    /// The lower left corner's offset from the lower anchor, and the upper right one's from the upper.
    Vec2 OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    RectTransform* ParentRect() const { return dynamic_cast<RectTransform*>(Parent()); }

private:
    Vec3 Origin() const override;
    void Reshape(Vec2& property, Vec2 value);

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta;
};

/// The transform of a component's object, which has to be a rectangle.
inline RectTransform& RectOf(const Component& component) {
    return *Ref<RectTransform>(dynamic_cast<RectTransform*>(&component.GetTransform()));
}

}  // namespace engine
