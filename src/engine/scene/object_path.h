#pragma once

#include <string_view>

namespace engine {

class Object;
class Transform;

/// Whether a reference in content leads to an object near its holder, and not to an asset or a template.
inline bool IsObjectPath(std::string_view reference) {
    return reference.starts_with('.') || reference.starts_with('@');
}

/// Cuts the first name off a path such as "Arm/Hand", and returns it.
std::string_view TakeStep(std::string_view& path);

/// The shallowest descendant that a name, or a path such as "Arm/Hand", starts at and leads to; else null.
Transform* FindBelow(const Transform& top, std::string_view path);

/// Follows "../Lid" or "@Arm/Hand" from `holder`; null when it leads nowhere.
Object* FollowObjectPath(Object& holder, std::string_view path);

}  // namespace engine
