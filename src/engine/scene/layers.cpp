/*
 * Turns the layer names of game.json into indices and masks.
 */
#include "engine/scene/layers.h"

#include "engine/core/log.h"
#include "engine/scene/content.h"

namespace engine {

// A name's position in the "layers" list is its index. Names after the first 32 are not looked at,
// since a mask has 32 bits.
int LayerIndex(std::string_view name) {
    const auto layers = Content::Current().Require("game")["layers"].Items();
    for (int index = 0; index < std::min<int>(layers.size(), kLayerCount); ++index) {
        if (layers[index].Text() == name) return index;
    }
    throw std::invalid_argument(Format("game.json has no layer \"{}\"", name));
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask.Add(LayerIndex(name));
    return mask;
}

}  // namespace engine
