/*
 * Keeps items in Bullet's dynamic tree of boxes and finds those whose boxes meet a region or a
 * beam. A Leaf is a tree node behind an opaque pointer, so it is good only for the tree that made
 * it, and only until it is removed. Both searches share one descent and differ in the test they
 * hand it. As moved boxes carry slack, a find may be a near miss.
 */
#include "engine/physics/bounds_tree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace engine {
namespace {

// A box from 0 to 1 that outgrows its stored one is stored as -0.3 to 1.3, and the tree is left
// alone while later boxes fit inside that.
constexpr float kSlack = 0.3f;

btDbvtVolume ToVolume(const Bounds& bounds) {
    return btDbvtVolume::FromMM({bounds.min.x, bounds.min.y, bounds.min.z}, {bounds.max.x, bounds.max.y, bounds.max.z});
}

btDbvtNode* ToNode(BoundsTree::Leaf* leaf) {
    return reinterpret_cast<btDbvtNode*>(leaf);
}

/// Bullet's own searches keep their stacks on the heap.
template <class Test>
void Descend(const btDbvtNode* node, const Test& reaches, BoundsTree::Items& found) {
    for (; node && reaches(node->volume); node = node->childs[1]) {
        // A leaf keeps its item in the same memory as other nodes keep their children, so it must
        // return before a child is read.
        if (node->isleaf()) {
            found.push_back(node->data);
            return;
        }
        Descend(node->childs[0], reaches, found);
    }
}

}  // namespace

struct BoundsTree::Nodes : btDbvt {};

BoundsTree::BoundsTree() : nodes(std::make_unique<Nodes>()) {}
BoundsTree::~BoundsTree() = default;

BoundsTree::Leaf* BoundsTree::Insert(const Bounds& bounds, void* item) {
    return reinterpret_cast<Leaf*>(nodes->insert(ToVolume(bounds), item));
}

void BoundsTree::Move(Leaf* leaf, const Bounds& bounds) {
    btDbvtVolume volume = ToVolume(bounds);
    nodes->update(ToNode(leaf), volume, kSlack);
}

void BoundsTree::Remove(Leaf* leaf) {
    nodes->remove(ToNode(leaf));
}

void BoundsTree::Search(const Bounds& region, Items& found) const {
    const btDbvtVolume wanted = ToVolume(region);
    const auto reaches = [&](const btDbvtVolume& volume) { return Intersect(volume, wanted); };
    Descend(nodes->m_root, reaches, found);
}

void BoundsTree::Search(const Beam& beam, Items& found) const {
    constexpr float kLeastSlope = 1e-20f;  // Keeps the inverse finite.
    constexpr float kRounding = 1e-4f;
    const Vec3 reach = beam.reach + kRounding;
    Vec3 inverse;
    for (int axis = 0; axis < 3; ++axis) {
        inverse[axis] = 1 / (std::abs(beam.ray.direction[axis]) < kLeastSlope ? kLeastSlope : beam.ray.direction[axis]);
    }
    const auto reaches = [&](const btDbvtVolume& volume) {
        // Growing each box by the reach lets a plain ray stand for the moving box. Leaving out the
        // rounding, a box from 4 to 5 with a reach of 0.5 is entered at 3.5 and left at 5.5; a
        // beam of length 3 ends before that and misses.
        float entry = 0;
        float exit = beam.length;
        for (int axis = 0; axis < 3; ++axis) {
            const float low = (volume.Mins()[axis] - reach[axis] - beam.ray.origin[axis]) * inverse[axis];
            const float high = (volume.Maxs()[axis] + reach[axis] - beam.ray.origin[axis]) * inverse[axis];
            entry = std::max(entry, std::min(low, high));
            exit = std::min(exit, std::max(low, high));
        }
        return entry <= exit;
    };
    Descend(nodes->m_root, reaches, found);
}

}  // namespace engine
