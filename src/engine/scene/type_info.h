#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/codec.h"

namespace engine {

/// One listed field. `self` is the `Entity` that has it, or the plain record.
struct FieldInfo {
    virtual ~FieldInfo() = default;
    virtual void Read(const Data& data, void* self, Object* holder) const = 0;
    virtual void Copy(const void* from, void* to, const CopyMap& map) const = 0;
    virtual std::string Write(const void* self) const = 0;

    std::string_view name;
    bool required = false;
    bool isCount = false;
    std::function<void(Component&)> fillIn;  ///< Supplies the value when content gives none.
};

/// One operation that content can call by name.
struct OperationInfo {
    std::string_view name;
    void (*check)(const Argument&);  ///< Throws for an argument of the wrong kind.
    std::function<void(Entity&, const Argument&)> call;
};

/// What a class says of itself in `Describe`. Loading, copying and checking all go by it.
struct TypeInfo {
    /// Null for an unknown name or class.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    /// Every class with an `ENGINE_TYPE`, by name.
    static std::vector<const TypeInfo*> All();
    static TypeInfo& Register(const std::type_info& type);

    FieldInfo& AddField(std::string_view name, FieldInfo* adopted);
    const FieldInfo* FindField(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;

    /// Sets the fields from descriptions of which each overrides those before it. The keys in `ignored` are the
    /// caller's.
    void Read(std::span<const Data* const> layers, void* self, Object* holder,
              std::initializer_list<std::string_view> ignored = {}) const;
    void Copy(const void* from, void* to, const CopyMap& map) const;
    std::string Write(const void* self) const;

    std::string name;
    bool isComponent = false;
    Entity* (*create)() = nullptr;
    bool (*isInstance)(const Entity&) = nullptr;  ///< Of this type, or of one derived from it.
    std::vector<std::unique_ptr<FieldInfo>> fields;
    std::vector<OperationInfo> operations;
};

/// The member of that name in the last of `layers` that has one, or null.
const Data* FindTopmost(std::span<const Data* const> layers, std::string_view key);

/// An operation's argument as a bool, int, float, string or optional int; throws when it is something else.
template <class T>
T ArgumentAs(const Argument& argument);

}  // namespace engine
