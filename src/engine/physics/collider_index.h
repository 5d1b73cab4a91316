#pragma once

#include <array>
#include <bit>

#include "engine/physics/presence.h"
#include "engine/scene/layers.h"

namespace engine {

/// Calls `visit` with the index of each layer in the mask.
template <class Visit>
void ForEachLayer(LayerMask layers, const Visit& visit) {
    for (std::uint32_t bits = layers.bits; bits != 0; bits &= bits - 1) visit(std::countr_zero(bits));
}

/// Finds colliders by place. Each layer has a tree of its own, which takes in what has moved only when it is searched.
class ColliderIndex {
public:
    /// For a collider that is new or has moved.
    void Update(Presence& presence);
    void Remove(Presence& presence);

    /// Visits the colliders that may reach into `region`, which is a `Bounds` or a `Beam`. `visit` must not search.
    template <class Region, class Visit>
    void ForEach(const Region& region, LayerMask mask, const Visit& visit) {
        found.clear();
        ForEachLayer({mask.bits & used.bits}, [&](int layer) { CurrentTree(layer).Search(region, found); });
        for (void* presence : found) visit(*static_cast<Presence*>(presence));
    }

private:
    struct Layer {
        BoundsTree tree;
        std::vector<Presence*> moved;
    };

    const BoundsTree& CurrentTree(int layer);

    std::array<Layer, kLayerCount> layers;
    LayerMask used;
    BoundsTree::Items found;
};

}  // namespace engine
