#pragma once

#include <vector>

#include "engine/scene/object.h"

/// Reusable copies of templates. They belong to their scenes like any object, and a pool skips those that have gone.
namespace SimplePool {

inline constexpr int DEFAULT_POOL_SIZE = 3;

/// The idle copies of one template.
class Pool final : public engine::Tracked {
public:
    Pool(const engine::Object& original, int capacity);

    bool IsOf(const engine::Object* candidate) const { return original == candidate; }
    engine::Object& Spawn(engine::Vec3 position, engine::Quat rotation, bool isActive);
    /// An object that is already inactive is left alone, so that none is queued twice.
    void Despawn(engine::Object& object);
    int StackCount() const { return static_cast<int>(inactive.size()); }
    /// Destroys the queued objects.
    void Clear();

    /// A new member, whatever waits in the queue.
    engine::Object& Create(engine::Vec3 position = {}, engine::Quat rotation = {});
    void Enqueue(engine::Object& object);

private:
    int nextId = 1;
    std::vector<engine::Ref<engine::Object>> inactive;  ///< Oldest first.
    engine::Ref<const engine::Object> original;
};

/// Marks an object that a pool has made.
class PoolMember final : public engine::Component {
public:
    engine::Ref<Pool> myPool;
};

/// Makes the template's pool if it has none.
void Init(const engine::Object* original, int qty = DEFAULT_POOL_SIZE);

engine::Object& Spawn(const engine::Object& original, engine::Vec3 position, engine::Quat rotation,
                      bool isActive = true);
inline engine::Object& Spawn(const engine::Object& original, bool isActive = true) {
    return Spawn(original, {}, {}, isActive);
}
template <std::derived_from<engine::Component> T>
T& Spawn(const T& original, engine::Vec3 position, engine::Quat rotation, bool isActive = true) {
    return Spawn(original.GetObject(), position, rotation, isActive).template Require<T>();
}
template <std::derived_from<engine::Component> T>
T& Spawn(const T& original, bool isActive = true) {
    return Spawn(original, {}, {}, isActive);
}

/// An object that no pool made is destroyed.
void Despawn(engine::Ref<engine::Object> object);
std::vector<engine::Object*> Preload(const engine::Object& original, int qty);
int GetStackCount(const engine::Object* original);
/// Forgets all pools, without destroying their objects.
void ClearPool();

}  // namespace SimplePool
