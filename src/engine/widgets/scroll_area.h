#pragma once

#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"
#include "engine/widgets/pointer_event.h"

namespace engine {

/// Lets a finger drag and fling its content, whatever the time scale. Give its object a `Mask` to hide the overflow.
class ScrollArea final : public Component, public DragHandler {
public:
    static void Describe(Type<ScrollArea>& type);

    Ref<RectTransform> GetContent() const { return content; }
    /// Units a second.
    void SetVelocity(Vec2 value) { velocity = value; }

    // One finger at a time owns it, and a repeated begin or end changes nothing.
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void LateUpdate() override;
    void OnDisable() override;

    Vec2 Axes() const { return Vec2(horizontal, vertical); }
    /// The move that would bring the content back within its limits.
    Vec2 WayBack() const;

    Ref<RectTransform> content;  ///< A child.
    bool horizontal = true;
    bool vertical = false;
    bool bounded = true;  ///< It springs back from beyond the content's ends.
    float friction = 3;   ///< A fling slows by a factor of e in 1 / `friction` seconds.

    std::optional<int> finger;
    Vec2 velocity;
};

}  // namespace engine
