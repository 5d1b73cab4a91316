/*
 * Declares `levelText` as a required field and `SetLevel` as an operation for content.
 */
#include "ui/hud/ui_level.h"

#include "engine/scene/describe.h"

namespace Tidewrack {

ENGINE_TYPE(UILevel);

void UILevel::Describe(engine::Type<UILevel>& type) {
    type.Required("levelText", &UILevel::levelText).Operation("SetLevel", &UILevel::SetLevel);
}

}  // namespace Tidewrack
