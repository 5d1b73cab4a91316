#pragma once

#include <string>
#include <variant>

#include "engine/core/ref.h"

namespace engine {

template <class T>
class Type;
template <class T>
struct Codec;
class CopyMap;
struct TypeInfo;

/// What content can hand to a named operation: nothing, or one plain value.
using Argument = std::variant<std::monostate, bool, int, float, std::string>;

/// Whatever content can describe and point to: an object, a component or an asset.
class Entity : public Tracked {
public:
    /// Lists the fields and named operations. A class that adds none inherits its base's list.
    static void Describe(Type<Entity>&) {}

    /// Null for a class without `ENGINE_TYPE`.
    const TypeInfo* GetType() const;

    bool HasOperation(std::string_view name) const;
    /// Calls a named operation; false when there is none of that name.
    bool Invoke(std::string_view name, const Argument& argument = {});

    /// Runs when content has set all the fields. An exception thrown here becomes a content error that names the
    /// place. It does not run on an instance, which gets its original's listed fields and nothing else.
    virtual void AfterLoad() {}

private:
    mutable const TypeInfo* typeInfo = nullptr;
};

/// Shared data that outlives scenes: loaded once for each path, and kept as long as the application.
class Asset : public Entity {
public:
    /// The last part of its path.
    std::string Name() const { return path.substr(path.find_last_of('/') + 1); }
    std::string Path() const override { return path; }

private:
    friend class Content;

    std::string path;
};

}  // namespace engine
