#pragma once

#include "engine/math/vector.h"

namespace engine {

struct PointerEvent {
    int pointerId = 0;
    Vec2 position;  ///< A screen point; see `ScreenToLocal`.
    Vec2 delta;     ///< Since the last drag, in canvas units, so that a swipe means the same on any screen.
};

/// A component with this makes its object's rectangle a touch target, whether or not anything is drawn there. The
/// frontmost target takes a press, and every handler on its object hears of it.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After `OnPointerUp`, if it was let go over the object.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// Also for a finger that was pressed elsewhere.
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~PointerHandler() = default;
};

/// A touch target too. A drag goes to the nearest handler at or above the pressed object; one above takes the pointer
/// away from it once it has moved a little.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// Once a frame; a resting finger gives a delta of zero.
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

}  // namespace engine
