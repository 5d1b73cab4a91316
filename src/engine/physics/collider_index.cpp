#include "engine/physics/collider_index.h"

#include <utility>

namespace engine {

void ColliderIndex::Update(Presence& presence) {
    if (std::exchange(presence.awaitsIndex, true)) return;
    layers[presence.layer].moved.push_back(&presence);
    used.Add(presence.layer);
}

void ColliderIndex::Remove(Presence& presence) {
    Layer& layer = layers[presence.layer];
    if (std::exchange(presence.awaitsIndex, false)) std::erase(layer.moved, &presence);
    if (presence.leaf) layer.tree.Remove(std::exchange(presence.leaf, nullptr));
}

const BoundsTree& ColliderIndex::CurrentTree(int layer) {
    auto& [tree, moved] = layers[layer];
    for (Presence* presence : moved) {
        presence->awaitsIndex = false;
        if (presence->leaf) {
            tree.Move(presence->leaf, presence->GetBounds());
        } else {
            presence->leaf = tree.Insert(presence->GetBounds(), presence);
        }
    }
    moved.clear();
    return tree;
}

}  // namespace engine
