#pragma once

// For the source file of a component, an asset or a record: what `Describe` and `ENGINE_TYPE` need.

#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/object.h"
#include "engine/scene/type_info.h"

namespace engine {
namespace detail {

template <class Root, class F>
struct MemberField final : FieldInfo {
    explicit MemberField(F Root::*member) : member(member) {}

    void Read(const Data& data, void* self, Object* holder) const override {
        Codec<F>::Read(data, static_cast<Root*>(self)->*member, holder);
    }
    void Copy(const void* from, void* to, const CopyMap& map) const override {
        CopyValue(static_cast<const Root*>(from)->*member, static_cast<Root*>(to)->*member, map);
    }
    std::string Write(const void* self) const override { return ToJson(static_cast<const Root*>(self)->*member); }

    F Root::*member;
};

/// Runs the `Describe` that a class has, be it its own or a base's.
template <class T>
void RunDescribe(void (*describe)(Type<T>&), TypeInfo& info) {
    Type<T> type(info);
    describe(type);
}

}  // namespace detail

/// What `Describe` lists a class's fields and named operations on.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    /// Takes over the list of a base class.
    template <class B>
    Type& Base() {
        static_assert(std::is_base_of_v<B, T>);
        detail::RunDescribe(&B::Describe, info);
        return *this;
    }

    /// A field that content may set.
    template <class F, class C>
    Type& Field(std::string_view name, F C::*member) {
        Add(name, member);
        return *this;
    }

    /// A field that content has to set.
    template <class F, class C>
    Type& Required(std::string_view name, F C::*member) {
        Add(name, member).required = true;
        return *this;
    }

    /// A field that says how many things to make, or a range of that. Content may not ask for thousands.
    template <class F, class C>
    Type& Count(std::string_view name, F C::*member) {
        Add(name, member).isCount = true;
        return *this;
    }

    /// A reference that, unless content sets it, is looked for on the component's own object or around it.
    template <class U, class C>
    Type& Found(std::string_view name, Ref<U> C::*member, Where where = Where::Self) {
        Add(name, member).fillIn = [member, where](Component& self) {
            void* match = detail::Search(&self.GetObject(), where, Inactive::Include, detail::CastTo<U>);
            static_cast<T&>(self).*member = static_cast<U*>(match);
        };
        return *this;
    }

    /// Lets buttons, animation events and listeners call a member function by name. It takes nothing, or one bool,
    /// int, float, string or optional int.
    template <class R, class C>
    Type& Operation(std::string_view name, R (C::*method)()) {
        info.operations.push_back({name, [](const Argument&) {},
                                   [method](Entity& self, const Argument&) { (static_cast<T&>(self).*method)(); }});
        return *this;
    }

    template <class R, class C, class A>
    Type& Operation(std::string_view name, R (C::*method)(A)) {
        using Value = std::remove_cvref_t<A>;
        info.operations.push_back({name, [](const Argument& argument) { ArgumentAs<Value>(argument); },
                                   [method](Entity& self, const Argument& argument) {
                                       (static_cast<T&>(self).*method)(ArgumentAs<Value>(argument));
                                   }});
        return *this;
    }

private:
    template <class F, class C>
    FieldInfo& Add(std::string_view name, F C::*member) {
        // All entities share one field class for each value type, which keeps the code small.
        using Root = std::conditional_t<std::is_base_of_v<Entity, T>, Entity, T>;
        F T::*own = member;
        return info.AddField(name, new detail::MemberField<Root, F>(static_cast<F Root::*>(own)));
    }

    TypeInfo& info;
};

/// A plain record with a `Describe` is a map of its fields.
template <class T>
requires(!std::is_base_of_v<Entity, T> && requires(Type<T> & type) { T::Describe(type); }) struct Codec<T> {
    static const TypeInfo& Info() {
        static const TypeInfo info = [] {
            TypeInfo described{.name = DottedName(typeid(T))};
            detail::RunDescribe(&T::Describe, described);
            return described;
        }();
        return info;
    }

    static void Read(const Data& data, T& value, Object* holder) {
        const Data* layers[] = {&data};
        Info().Read(layers, &value, holder);
    }
    static void Copy(const T& from, T& to, const CopyMap& map) { Info().Copy(&from, &to, map); }
    static std::string Write(const T& value) { return Info().Write(&value); }
};

template <class T>
bool RegisterType() {
    TypeInfo& info = TypeInfo::Register(typeid(T));
    if constexpr (std::is_default_constructible_v<T>) info.create = []() -> Entity* { return new T(); };
    info.isInstance = [](const Entity& entity) { return dynamic_cast<const T*>(&entity) != nullptr; };
    if constexpr (std::is_base_of_v<Component, T>) {
        info.isComponent = true;
        detail::RunDescribe(&Component::Describe, info);
    }
    detail::RunDescribe(&T::Describe, info);
    return true;
}

}  // namespace engine

#define ENGINE_JOIN_(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_(a, b)

/// Makes a concrete component or asset class known to content by its dotted name. Once, in its source file.
#define ENGINE_TYPE(T) \
    [[maybe_unused]] static const bool ENGINE_JOIN(registered, __LINE__) = ::engine::RegisterType<T>()
