/*
 * Opens the group to content. The alpha field is bound to the member itself, while the operation
 * goes through the clamp in SetAlpha.
 */
#include "engine/widgets/canvas_group.h"

#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(CanvasGroup);

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("touchable", &CanvasGroup::touchable)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha);
}

}  // namespace engine
