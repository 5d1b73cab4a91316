/*
 * Keeps a static list with one pool per template. Spawn finds or makes the pool, then reuses an
 * idle copy or instantiates one. Each copy carries a PoolMember pointing back at its pool, which
 * Despawn follows to queue the copy again. Dropping the pools leaves the copies alive with that
 * reference empty.
 */
#include "sdk/utilities/simple_pool.h"

#include "engine/scene/describe.h"

namespace SimplePool {

using namespace engine;

ENGINE_TYPE(PoolMember);

namespace {

struct Pools {
    Pool* Find(const Object* original) const {
        const auto found = std::ranges::find_if(pools, [&](const auto& pool) { return pool->IsOf(original); });
        // A pool whose template has gone compares equal to null, so a null lookup has to be
        // refused here.
        return original && found != pools.end() ? found->get() : nullptr;
    }

    // Held by pointer, so a pool stays put while the list grows and references to it remain good.
    std::vector<std::unique_ptr<Pool>> pools;
};

// The quantity counts only when the pool is new, and it reserves room without making copies.
Pool& PoolOf(const Object& original, int qty) {
    Init(&original, qty);
    return *Static<Pools>().Find(&original);
}

}  // namespace

Pool::Pool(const Object& original, int capacity) : original(original) {
    // A negative capacity would turn into a huge unsigned size.
    inactive.reserve(std::max(capacity, 0));
}

Object& Pool::Spawn(Vec3 position, Quat rotation, bool isActive) {
    Object* object = nullptr;
    // References to destroyed copies are dropped on the way: a queue of gone, A, B yields A and
    // leaves B.
    while (!object && !inactive.empty()) {
        object = inactive.front();
        inactive.erase(inactive.begin());
    }
    if (!object) object = &Create(position, rotation);
    // Posed before activation, so a reused copy does not wake up at its old place.
    object->GetTransform().SetPose(position, rotation);
    object->SetActive(isActive);
    return *object;
}

void Pool::Despawn(Object& object) {
    if (object.IsActiveSelf()) Enqueue(object);
}

void Pool::Clear() {
    for (const Ref<Object>& object : std::exchange(inactive, {})) Destroy(object);
}

Object& Pool::Create(Vec3 position, Quat rotation) {
    Object& object = Instantiate(*original, {position, rotation});
    object.Add<PoolMember>().myPool = this;
    ++nextId;
    return object;
}

void Pool::Enqueue(Object& object) {
    object.SetActive(false);
    inactive.push_back(object);
}

void Init(const Object* original, int qty) {
    Pools& all = Static<Pools>();
    if (!original || all.Find(original)) return;
    // A pool of an object in a scene ends with that object.
    std::erase_if(all.pools, [](const auto& pool) { return pool->IsOf(nullptr); });
    all.pools.push_back(std::make_unique<Pool>(*original, qty));
}

Object& Spawn(const Object& original, Vec3 position, Quat rotation, bool isActive) {
    return PoolOf(original, DEFAULT_POOL_SIZE).Spawn(position, rotation, isActive);
}

void Despawn(Ref<Object> object) {
    if (!object) return;
    const PoolMember* member = object->Get<PoolMember>();
    if (!member) {
        Destroy(object);
    } else if (member->myPool) {
        member->myPool->Despawn(*object);
    } else {
        object->SetActive(false);  // A forgotten pool has no queue to take it, but it was never the pool's to destroy.
    }
}

std::vector<Object*> Preload(const Object& original, int qty) {
    Pool& pool = PoolOf(original, qty);
    std::vector<Object*> created;
    // Adds new copies whatever is already waiting: preloading 5 twice leaves 10 queued.
    for (int i = 0; i < qty; ++i) pool.Enqueue(*created.emplace_back(&pool.Create()));
    return created;
}

int GetStackCount(const Object* original) {
    const Pool* pool = Static<Pools>().Find(original);
    // The count includes queued copies that have since been destroyed, until Spawn passes over
    // them.
    return pool ? pool->StackCount() : 0;
}

void ClearPool() {
    Static<Pools>().pools.clear();
}

}  // namespace SimplePool
