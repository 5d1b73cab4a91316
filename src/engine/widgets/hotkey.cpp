/*
 * Tells whether a pressed key is this hotkey's, by its fixed name or by its place.
 */
#include "engine/widgets/hotkey.h"

#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(Hotkey);

void Hotkey::Describe(Type<Hotkey>& type) {
    type.Field("key", &Hotkey::key).Field("numbered", &Hotkey::numbered);
}

bool Hotkey::Matches(std::string_view pressed) const {
    if (!IsEnabled()) return false;
    if (!numbered) return pressed == key;
    // Needs a parent. With one active and one inactive sibling before it, the count is 1 and the
    // key is "2".
    const auto before = GetTransform().Parent()->Children().first(GetTransform().SiblingIndex());
    const auto isActive = [](const Transform* sibling) { return sibling->GetObject().IsActiveSelf(); };
    return pressed == std::to_string(std::ranges::count_if(before, isActive) + 1);
}

}  // namespace engine
