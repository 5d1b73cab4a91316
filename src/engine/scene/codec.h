#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/rotation.h"
#include "engine/scene/content.h"
#include "engine/scene/layers.h"

namespace engine {

/// From each part of an original to its counterpart in a copy.
class CopyMap {
public:
    void Add(const Entity& original, Entity& copy) { counterparts.emplace(&original, &copy); }
    /// Null for anything outside the original.
    Entity* Find(const Tracked* original) const;

private:
    std::unordered_map<const Tracked*, Entity*> counterparts;
};

/// How a field of type `T` is read from content and copied into an instance. Specialise it to give a type a notation
/// of its own:
///
///     static void Read(const Data& data, T& value, Object* holder);  // `holder` is null in an asset
///     static void Copy(const T& from, T& to, const CopyMap& map);    // optional: assignment otherwise
///     static std::string Write(const T& value);                      // optional: its JSON
template <class T>
struct Codec;

template <class T>
T ReadAs(const Data& data, Object* holder = nullptr) {
    T value{};
    Codec<T>::Read(data, value, holder);
    return value;
}

template <class T>
void CopyValue(const T& from, T& to, const CopyMap& map) {
    if constexpr (requires { &Codec<T>::Copy; }) {
        Codec<T>::Copy(from, to, map);
    } else {
        to = from;
    }
}

template <class T>
std::string ToJson(const T& value) {
    if constexpr (requires { &Codec<T>::Write; }) {
        return Codec<T>::Write(value);
    } else {
        throw std::logic_error("this type cannot be written as JSON");
    }
}

/// A vector is a list of numbers, or one number for all its components. A rotation is its Euler angles. A colour is
/// "#rrggbb", "#rrggbbaa", [r, g, b, a] or the path of one of these. A curve is a list of [time, value].
template <class T>
concept PlainValue = std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
    std::is_same_v<T, double> || std::is_same_v<T, std::string> || std::is_same_v<T, Vec2> ||
    std::is_same_v<T, Vec2i> || std::is_same_v<T, Vec3> || std::is_same_v<T, Vec4> || std::is_same_v<T, Quat> ||
    std::is_same_v<T, Color> || std::is_same_v<T, Curve> || std::is_same_v<T, LayerMask>;

template <PlainValue T>
struct Codec<T> {
    static void Read(const Data& data, T& value, Object* holder);
    static std::string Write(const T& value);
};

/// Left as it stands, for a field whose owner reads it by itself.
template <>
struct Codec<const Data*> {
    static void Read(const Data& data, const Data*& value, Object*) { value = &data; }
};

/// The index of the layer that `data` names.
int ReadLayer(const Data& data);
/// Runs `call`; any exception from it becomes a `ContentError` that names the place of `data`.
template <class F>
auto Blaming(const Data& data, F&& call) {
    try {
        return call();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        data.Fail(error.what());
    }
}

int ReadEnumerator(const Data& data, std::span<const std::string_view> names);

/// By name, or by number.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(const Data& data, T& value, Object*) { value = T(ReadEnumerator(data, EnumNames<T>())); }
    static std::string Write(T value) { return ToJson(static_cast<int>(value)); }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Data& data, Ref<T>& value, Object* holder) {
        value = static_cast<T*>(Content::Current().Resolve(data, Wanted::Of<T>(), holder));
    }
    static void Copy(const Ref<T>& from, Ref<T>& to, const CopyMap& map) {
        Entity* counterpart = map.Find(from.template As<const Tracked>());
        to = counterpart ? Ref<T>(dynamic_cast<T*>(counterpart)) : from;
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Data& data, std::optional<T>& value, Object* holder) {
        value.reset();
        if (!data.Is(Data::Kind::Null)) Codec<T>::Read(data, value.emplace(), holder);
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CopyMap& map) {
        to.reset();
        if (from) CopyValue(*from, to.emplace(), map);
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Data& data, std::vector<T>& values, Object* holder) {
        const auto items = data.Items();
        values = std::vector<T>(items.size());
        for (std::size_t i = 0; i < items.size(); ++i) Codec<T>::Read(items[i], values[i], holder);
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CopyMap& map) {
        to = std::vector<T>(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], map);
    }
    static std::string Write(const std::vector<T>& values) {
        std::string json;
        for (const T& value : values) json.append(json.empty() ? "" : ",").append(ToJson(value));
        return '[' + json + ']';
    }
};

template <class T, class Order>
struct Codec<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;

    static void Read(const Data& data, Map& values, Object* holder) {
        values.clear();
        for (const Data& member : data.Members()) Codec<T>::Read(member, values[member.Key()], holder);
    }
    static void Copy(const Map& from, Map& to, const CopyMap& map) {
        to.clear();
        for (const auto& [key, value] : from) CopyValue(value, to[key], map);
    }
};

}  // namespace engine
