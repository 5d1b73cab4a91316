/*
 * Checks pointers against widgets and resizes rects through their offsets.
 */
#include "sdk/utilities/widget_extensions.h"

#include "engine/input/input.h"
#include "engine/widgets/widget_queries.h"

namespace QuorvelExtensions {

bool IsPointerOverUIObject() {
    bool fingerSeen = false;
    for (const engine::Pointer& pointer : engine::Input::Current().Pointers()) {
        // The mouse never uses up the finger's turn; fingers after the first are ignored.
        const bool counts = pointer.id == engine::Pointer::kMouse || !std::exchange(fingerSeen, true);
        if (counts && engine::WidgetAt(pointer.position)) return true;
    }
    return false;
}

// Growing 100 to 140 with pivot 0.25 moves the edges by -10 and +30.
void SetSize(engine::RectTransform& rect, engine::Vec2 size) {
    const engine::Vec2 delta = size - rect.Size();
    rect.SetOffsets(rect.OffsetMin() - delta * rect.Pivot(), rect.OffsetMax() + delta * (1.0f - rect.Pivot()));
}

}  // namespace QuorvelExtensions
