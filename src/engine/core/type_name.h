#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// "Tidewrack.UICoin" for `Tidewrack::UICoin`; the engine's own types go without their namespace.
std::string DottedName(const std::type_info& type);
/// "UICoin".
std::string ShortName(const std::type_info& type);

}  // namespace engine
