/*
 * Finds an entity's registered type by its dynamic class and runs named operations through it.
 */
#include "engine/scene/entity.h"

#include "engine/scene/type_info.h"

namespace engine {

const TypeInfo* Entity::GetType() const {
    // Not for use in a constructor: typeid would see the base class there, and its type would stay
    // cached.
    if (!typeInfo) typeInfo = TypeInfo::Find(typeid(*this));
    return typeInfo;
}

bool Entity::HasOperation(std::string_view name) const {
    return GetType() && GetType()->FindOperation(name);
}

bool Entity::Invoke(std::string_view name, const Argument& argument) {
    const OperationInfo* operation = GetType() ? GetType()->FindOperation(name) : nullptr;
    if (operation) operation->call(*this, argument);
    return operation != nullptr;
}

}  // namespace engine
