/*
 * Turns content data into plain values and writes them back as JSON. `Codec<T>::Read` picks a
 * `ReadValue` overload by type, and `Codec<T>::Write` a branch of `WriteValue`. Compound types go
 * back through `ReadAs` and `ToJson`, so a rotation or a curve ends in the codecs of its parts.
 * Bad input is reported through `Fail` on the data at fault.
 */
#include "engine/scene/codec.h"

#include "engine/core/log.h"

namespace engine {

namespace {

constexpr int kMaxColorAliases = 8;

void ReadValue(const Data& data, bool& value) {
    value = data.Bool();
}

void ReadValue(const Data& data, int& value) {
    value = data.Int();
}

void ReadValue(const Data& data, float& value) {
    value = data.Float();
}

void ReadValue(const Data& data, double& value) {
    value = data.Double();
}

void ReadValue(const Data& data, std::string& value) {
    value = data.Text();
}

template <int N, class T>
void ReadValue(const Data& data, glm::vec<N, T>& value) {
    // A single number is read once for each axis, so 2 becomes (2, 2, 2) in a `Vec3`. A list has
    // to match the length exactly.
    const bool uniform = data.Is(Data::Kind::Number);
    if (!uniform && data.Items().size() != N) data.Fail(Format("expected {} numbers", N));
    for (int axis = 0; axis < N; ++axis) ReadValue(uniform ? data : data.Items()[axis], value[axis]);
}

void ReadValue(const Data& data, Quat& value) {
    value = Euler(ReadAs<Vec3>(data));
}

void ReadValue(const Data& data, Color& value, int aliases = 0) {
    if (!data.Is(Data::Kind::Text)) {
        // Three numbers get an alpha of 1. Other counts go to the `Vec4` codec, which refuses a
        // list that is not four long.
        const Vec4 parts = data.Items().size() == 3 ? Vec4(ReadAs<Vec3>(data), 1) : ReadAs<Vec4>(data);
        value = {parts.x, parts.y, parts.z, parts.w};
    } else if (const auto parsed = Color::Parse(data.Text())) {
        value = *parsed;
    } else {
        const Data* named = Content::Current().Find(data.Text());
        // Names may lead to further names. The count starts at 0 and 8 still passes, so nine steps
        // are followed and a tenth fails, which ends a loop of colours that name each other.
        if (!named || aliases > kMaxColorAliases) data.Fail(Format("\"{}\" is not a colour", data.Text()));
        ReadValue(*named, value, aliases + 1);
    }
}

void ReadValue(const Data& data, Curve& value) {
    value.keys = ReadAs<std::vector<Vec2>>(data);
    // Equal neighbours pass: times 0, 1, 1 are accepted, 0, 2, 1 are not.
    if (!std::ranges::is_sorted(value.keys, {}, &Vec2::x)) data.Fail("the keys' times have to rise");
}

void ReadValue(const Data& data, LayerMask& value) {
    value = kAllLayers;
    if (data.Is(Data::Kind::Text) && data.Text() == "Everything") return;
    value = {};
    for (const Data& name : data.Items()) value.Add(ReadLayer(name));
}

template <class T>
std::string WriteValue(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return Data::Quote(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        // Always with a fraction, so that it reads back as the kind it was.
        const std::string digits = Format("{}", std::isfinite(value) ? value : 0);
        // "3" becomes "3.0", while "1e+20" stays as it is. Infinity and NaN, which JSON cannot
        // hold, have become 0 by now.
        return digits.find_first_of(".e") == digits.npos ? digits + ".0" : digits;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return Format("{}", value);
    } else if constexpr (std::is_same_v<T, Quat>) {
        return WriteValue(EulerAngles(value));
    } else if constexpr (std::is_same_v<T, Color>) {
        return WriteValue(Vec4(value.r, value.g, value.b, value.a));
    } else if constexpr (std::is_same_v<T, Curve>) {
        return ToJson(value.keys);
    } else if constexpr (std::is_same_v<T, LayerMask>) {
        throw std::logic_error("a layer mask cannot be written as JSON");
    } else {
        // Copied to a list of the component type, so that the list codec adds the brackets and a
        // `Vec2i` keeps whole numbers.
        std::vector<typename T::value_type> parts;
        for (int axis = 0; axis < T::length(); ++axis) parts.push_back(value[axis]);
        return ToJson(parts);
    }
}

}  // namespace

Entity* CopyMap::Find(const Tracked* original) const {
    const auto found = counterparts.find(original);
    return found == counterparts.end() ? nullptr : found->second;
}

template <PlainValue T>
void Codec<T>::Read(const Data& data, T& value, Object*) {
    ReadValue(data, value);
}

template <PlainValue T>
std::string Codec<T>::Write(const T& value) {
    return WriteValue(value);
}

// The members are defined in this file, so each type that `PlainValue` admits needs its
// instantiation here, or its users will not link.
template struct Codec<bool>;
template struct Codec<int>;
template struct Codec<float>;
template struct Codec<double>;
template struct Codec<std::string>;
template struct Codec<Vec2>;
template struct Codec<Vec2i>;
template struct Codec<Vec3>;
template struct Codec<Vec4>;
template struct Codec<Quat>;
template struct Codec<Color>;
template struct Codec<Curve>;
template struct Codec<LayerMask>;

int ReadLayer(const Data& data) {
    return Blaming(data, [&] { return LayerIndex(data.Text()); });
}

int ReadEnumerator(const Data& data, std::span<const std::string_view> names) {
    std::string choices;
    for (int value = 0; value < std::ssize(names); ++value) {
        // An empty name marks a value that content may not use, even by number. With the names
        // "A", "" and "C", both 2 and "C" give 2, but 1 fails and the message offers "A, C".
        if (names[value].empty()) continue;
        if (data.IsInt() ? data.Int() == value : data.Text() == names[value]) return value;
        choices += Format("{}{}", choices.empty() ? "" : ", ", names[value]);
    }
    data.Fail(Format("expected one of {}", choices));
}

}  // namespace engine
