/*
 * Widens the button's tint from one graphic to all those collected at creation. Graphics added
 * later are not in the list and are left alone.
 */
#include "ui/framework/multi_image_button.h"

#include "engine/scene/describe.h"

namespace Tidewrack {

ENGINE_TYPE(MultiImageButton);

void MultiImageButton::OnCreate() {
    for (engine::Graphic* graphic : GetAllInChildren<engine::Graphic>()) m_graphics.push_back(graphic);
}

void MultiImageButton::DoStateTransition(engine::SelectionState state, bool instant) {
    if (!GetObject().IsActiveInHierarchy()) return;
    if (GetTransitionMode() != engine::TransitionMode::ColorTint) {
        throw std::logic_error("a transition other than the colour tint is not supported");
    }
    // The target graphic acts only as a switch here: without it nothing is tinted, and with it the
    // whole list is.
    if (!TargetGraphic()) return;
    const engine::Color tint = Colors().Of(state) * Colors().colorMultiplier;
    for (const engine::Ref<engine::Graphic>& graphic : m_graphics) {
        // The list outlives changes to the children, so an entry may have gone empty since
        // creation.
        if (graphic) graphic->CrossFadeTint(tint, instant ? 0 : Colors().fadeDuration);
    }
}

}  // namespace Tidewrack
