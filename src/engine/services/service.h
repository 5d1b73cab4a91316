#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/core/type_name.h"

namespace engine {
namespace detail {

template <class Interface>
struct ServiceSlot {
    std::shared_ptr<Interface> provider;
};

}  // namespace detail

/// Puts an implementation behind one of the interfaces of this folder, for the running application.
template <class Interface>
void Provide(std::shared_ptr<Interface> provider) {
    Static<detail::ServiceSlot<Interface>>().provider = std::move(provider);
}

/// Null when the platform has none.
template <class Interface>
Interface* FindService() {
    return Static<detail::ServiceSlot<Interface>>().provider.get();
}

template <class Interface>
Interface& Service() {
    if (Interface* provider = FindService<Interface>()) return *provider;
    throw std::logic_error(Format("nothing provides {}", DottedName(typeid(Interface))));
}

}  // namespace engine
