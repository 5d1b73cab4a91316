#pragma once

#include <span>

#include "engine/physics/bounds_tree.h"
#include "engine/physics/geometry.h"

namespace engine {

/// A mesh collider's triangles, in world space.
class TriangleSoup {
public:
    explicit TriangleSoup(std::vector<Triangle> worldTriangles) : triangles(std::move(worldTriangles)) {
        found.reserve(triangles.size());
        for (Triangle& triangle : triangles) {
            Bounds bounds = Bounds::Empty();
            for (const Vec3& corner : triangle) bounds.Include(corner);
            tree.Insert(bounds, &triangle);
        }
    }

    std::span<const Triangle> All() const { return triangles; }

    /// Visits those that may reach into `region`, which is a `Bounds` or a `Beam`.
    template <class Region, class Visit>
    void ForEach(const Region& region, const Visit& visit) const {
        found.clear();
        tree.Search(region, found);
        for (const void* triangle : found) visit(*static_cast<const Triangle*>(triangle));
    }

private:
    std::vector<Triangle> triangles;
    BoundsTree tree;
    mutable BoundsTree::Items found;
};

}  // namespace engine
