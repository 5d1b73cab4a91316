#pragma once

#include <cstdint>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/triangle_soup.h"

namespace engine {

struct Proxy;

/// What the physics world knows of an enabled collider.
struct Presence {
    const Volume& GetVolume() { return Fresh().volume; }
    const Bounds& GetBounds() { return Fresh().bounds; }
    /// Only what roams can enter a trigger.
    bool Roams() const { return isController || body; }

    /// Visits its convex pieces that may reach into `region`.
    template <class Region, class Visit>
    void ForEachPiece(const Region& region, const Visit& visit) {
        if (const TriangleSoup* triangles = collider.Triangles()) {
            triangles->ForEach(region, visit);
        } else {
            visit(GetVolume());
        }
    }

    /// Where it comes nearest to `other`. Of a mesh, only the triangles about `other` are considered.
    std::optional<Touch> GapFrom(const Volume& other);
    /// Where `other` first comes within `margin` of it.
    std::optional<Touch> SweptBy(const Volume& other, Vec3 direction, float length, float margin);
    std::optional<Touch> HitBy(const Ray& ray, float length);
    bool Overlaps(const Volume& other);

    Presence& Fresh();

    Collider& collider;
    const std::uint32_t serial;  ///< Orders colliders without their addresses. Each enabling gives a new one.
    const bool isTrigger;
    const bool isController;
    int layer = 0;
    Ref<Rigidbody> body;
    bool simulated = false;  ///< Its body is dynamic.

    bool stale = true;  ///< It has moved since the next two were worked out.
    Volume volume;
    Bounds bounds;

    // Kept by `ColliderIndex`.
    BoundsTree::Leaf* leaf = nullptr;
    bool awaitsIndex = false;

    // Kept by `Simulation`.
    std::shared_ptr<Proxy> proxy;
    bool awaitsSimulation = false;
};

/// The same for a pair of colliders, in either order.
inline std::uint64_t PairKey(const Presence& a, const Presence& b) {
    return std::uint64_t{std::min(a.serial, b.serial)} << 32 | std::max(a.serial, b.serial);
}

}  // namespace engine
