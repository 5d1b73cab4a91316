#pragma once

#include <memory>
#include <vector>

#include "engine/math/shapes.h"

namespace engine {

/// A path that a box of half the size `reach` takes; a ray when that is zero.
struct Beam {
    Ray ray;
    float length = 0;
    Vec3 reach;
};

/// Finds items by the boxes around them. Moving a leaf and searching allocate nothing.
class BoundsTree {
public:
    struct Leaf;
    using Items = std::vector<void*>;

    BoundsTree();
    ~BoundsTree();

    Leaf* Insert(const Bounds& bounds, void* item);
    /// Leaves the box some slack, so that the next few small moves cost next to nothing.
    void Move(Leaf* leaf, const Bounds& bounds);
    void Remove(Leaf* leaf);

    // These append to `found`.
    void Search(const Bounds& region, Items& found) const;
    void Search(const Beam& beam, Items& found) const;

private:
    struct Nodes;
    std::unique_ptr<Nodes> nodes;
};

}  // namespace engine
