#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"
#include "engine/scene/object.h"

/// Small operations on vectors, colours, transforms and lists. Angles are in degrees.
namespace QuorvelExtensions {

/// The components to replace: `Set(position, {.y = 0})`.
struct Axes {
    std::optional<float> x, y, z;
};

struct Channels {
    std::optional<float> r, g, b, a;
};

engine::Vec3 RandomPoint(const engine::Bounds& box);
/// On the ground plane, with 0 along x and 90 along z.
engine::Vec3 GetVectorFromAngle(float angle);
/// In [0, 360).
float GetAngleFromVector(engine::Vec3 direction);

engine::Vec3 Set(engine::Vec3 vector, Axes axes);
engine::Vec2 Set(engine::Vec2 vector, Axes axes);
engine::Color Set(engine::Color color, Channels channels);
inline engine::Vec3 SetRef(engine::Vec3& vector, Axes axes) {
    return vector = Set(vector, axes);
}
inline engine::Vec3 Move(engine::Vec3 vector, engine::Vec3 direction) {
    return vector + direction;
}
inline engine::Vec2 ToVectorXZ(engine::Vec3 vector) {
    return {vector.x, vector.z};
}
inline engine::Vec3 ToVectorXZ(engine::Vec2 vector) {
    return {vector.x, 0, vector.y};
}
bool Approximately(engine::Quat a, engine::Quat b, float tolerance);

/// From `x` up to but without `y`.
inline int Random(engine::Vec2i range) {
    return engine::Random::Range(range.x, range.y);
}
inline float Random(engine::Vec2 range) {
    return engine::Random::Range(range.x, range.y);
}

/// Exchanges world poses.
void Swap(engine::Transform& transform, engine::Transform& target, bool position, bool rotation);
/// Takes over the local positions and rotations of `target`'s tree, pairing children by index.
void CopyTransformRecursively(engine::Transform& transform, const engine::Transform& target);
void SetLayerRecursively(engine::Transform& transform, int layer);

/// Null when the two are of different types.
template <class T>
T* GetCopyOf(engine::Component& component, const T& source) {
    if (typeid(component) != typeid(source)) return nullptr;
    engine::CopyFields(source, component);
    return static_cast<T*>(&component);
}

template <class T>
T* CopyComponent(engine::Object& destination, const T* component) {
    return component ? GetCopyOf(destination.Add(engine::MakeAlike(*component)), *component) : nullptr;
}

template <class List>
int RandomIndex(const List& list) {
    return engine::Random::Range(0, static_cast<int>(std::size(list)));
}

/// An empty list gives the empty value, without drawing.
template <class List>
std::ranges::range_value_t<List> GetRandom(const List& list) {
    return std::empty(list) ? std::ranges::range_value_t<List>() : list[RandomIndex(list)];
}

/// Without `retainOrder` the last element takes the drawn one's place. An empty list gives the empty value.
template <class T>
T GetRandomAndRemove(std::vector<T>& list, bool retainOrder = false) {
    if (list.empty()) return T();
    auto drawn = list.begin() + RandomIndex(list);
    if (!retainOrder) {
        std::swap(*drawn, list.back());
        drawn = list.end() - 1;
    }
    T taken = std::move(*drawn);
    list.erase(drawn);
    return taken;
}

/// Makes room at `index` by moving the elements up to position `count` one place on. The array keeps its size: what
/// would pass its end is dropped, and an `index` outside it changes nothing.
template <class Array, class T>
void Insert(Array& array, int index, T value, std::optional<int> count = std::nullopt) {
    const int size = static_cast<int>(std::size(array));
    if (index < 0 || index >= size) return;
    for (int i = std::min(count.value_or(size), size - 2); i >= index; --i) array[i + 1] = std::move(array[i]);
    array[index] = std::move(value);
}

template <class List>
void Shuffle(List& list) {
    for (auto& element : list) std::swap(element, list[RandomIndex(list)]);
}

}  // namespace QuorvelExtensions
