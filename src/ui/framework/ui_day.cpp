/*
 * Writes a day number into a label, first a placeholder and then one derived from each announced
 * level.
 */
#include "ui/framework/ui_day.h"

#include "engine/scene/describe.h"

namespace {

constexpr int kPlaceholderDay = 2;  ///< Until a level has been announced.

}  // namespace

ENGINE_TYPE(UIDay);

void UIDay::Describe(engine::Type<UIDay>& type) {
    type.Required("txtDay", &UIDay::txtDay)
        .Required("levelLoaded", &UIDay::levelLoaded)
        .Operation("SetDay", &UIDay::SetDay);
}

void UIDay::OnCreate() {
    // Set before registering, so that it could not overwrite a level delivered during
    // registration.
    SetDay(kPlaceholderDay);
    // Level 0 shows as 1, and level 4 as 5.
    levelLoaded->Register(this, [this](int level) { SetDay(level + 1); });
}
