/*
 * Answers spatial queries in two stages: the world's collider index offers candidates for a
 * region, and each `Presence` then tests itself exactly. What passes goes through `Nearest`, which
 * sorts it straight into the caller's buffer, so the result is a view of that buffer. `Raycast`
 * and `Linecast` are narrow cases of `RaycastAll`.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

namespace engine::Physics {
namespace {

template <class Region, class Visit>
void ForEachCandidate(const Region& region, LayerMask layers, Triggers triggers, const Visit& visit) {
    PhysicsWorld::Current().index.ForEach(region, layers, [&](Presence& candidate) {
        if (triggers == Triggers::Hit || !candidate.isTrigger) visit(candidate);
    });
}

/// Keeps the nearest of what it is offered, in order, at the front of a buffer.
template <class T>
class Nearest {
public:
    explicit Nearest(std::span<T> buffer) : buffer(buffer) {}

    template <class DistanceOf>
    void Offer(const T& item, const DistanceOf& distanceOf) {
        // Equal distances keep the order of arrival. With room for two, and 1 and 3 kept, an
        // offered 2 takes the second place and the 3 falls out; a 4 finds its place at the
        // buffer's end and is dropped, as is everything when the buffer is empty.
        const auto place = std::ranges::upper_bound(Kept(), std::invoke(distanceOf, item), {}, distanceOf);
        if (place == buffer.end()) return;
        // The count grows before the shift, so that the last item kept has a slot to move into.
        count = std::min(count + 1, buffer.size());
        std::shift_right(place, Kept().end(), 1);
        *place = item;
    }

    std::span<T> Kept() const { return buffer.first(count); }

private:
    std::span<T> buffer;
    std::size_t count = 0;
};

template <class Test>
std::span<RaycastHit> CollectHits(const Beam& beam, std::span<RaycastHit> buffer, LayerMask layers, Triggers triggers,
                                  const Test& test) {
    Nearest nearest(buffer);
    ForEachCandidate(beam, layers, triggers, [&](Presence& candidate) {
        if (const std::optional<Touch> touch = test(candidate)) {
            nearest.Offer({candidate.collider, candidate.body, touch->point, touch->normal, touch->distance},
                          &RaycastHit::distance);
        }
    });
    return nearest.Kept();
}

}  // namespace

Vec3 Gravity() {
    return PhysicsWorld::Current().settings.gravity;
}

void SetGravity(Vec3 gravity) {
    PhysicsWorld::Current().settings.gravity = gravity;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float length, LayerMask layers, Triggers triggers) {
    RaycastHit hit;
    if (RaycastAll(ray, {&hit, 1}, length, layers, triggers).empty()) return {};
    return hit;
}

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask layers, Triggers triggers) {
    return Raycast({from, to - from}, Distance(from, to), layers, triggers);
}

std::span<RaycastHit> RaycastAll(const Ray& ray, std::span<RaycastHit> buffer, float length, LayerMask layers,
                                 Triggers triggers) {
    // With a unit direction, `length` is in world units: a direction of (0, 0, 2) and a length of
    // 5 reach 5 units, not 10.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    // Also covers a `Linecast` between two equal points, which hits nothing.
    if (unit.direction == Vec3(0)) return {};
    return CollectHits({unit, length}, buffer, layers, triggers,
                       [&](Presence& candidate) { return candidate.HitBy(unit, length); });
}

std::span<RaycastHit> BoxCastAll(const Ray& ray, Vec3 halfExtents, Quat rotation, std::span<RaycastHit> buffer,
                                 float length, LayerMask layers, Triggers triggers) {
    const Volume box{ray.origin, rotation, halfExtents};
    // The beam has to be as wide as the turned box's bounds: half extents of 1, turned 45 degrees
    // about y, reach about 1.41 along x and z.
    const Beam beam{ray, length, box.GetBounds().Size() / 2.0f};
    return CollectHits(beam, buffer, layers, triggers, [&](Presence& candidate) -> std::optional<Touch> {
        if (candidate.Overlaps(box)) return Touch{ray.origin, -ray.direction};
        return candidate.SweptBy(box, ray.direction, length, 0);
    });
}

std::span<Collider*> OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer, LayerMask layers,
                                   Triggers triggers) {
    const Volume sphere{.center = center, .radius = radius};
    const auto distanceOf = [&](const Collider* collider) {
        // The buffer holds only pointers, so distances are worked out anew for each comparison;
        // squares sort the same.
        return SqrDistance(ClosestPoint(collider->GetVolume(), center), center);
    };
    Nearest nearest(buffer);
    ForEachCandidate(sphere.GetBounds(), layers, triggers, [&](Presence& candidate) {
        if (candidate.Overlaps(sphere)) nearest.Offer(&candidate.collider, distanceOf);
    });
    return nearest.Kept();
}

}  // namespace engine::Physics
