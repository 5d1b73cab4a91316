#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

inline constexpr int kLayerCount = 32;
inline constexpr int kUnqueriedLayer = 2;

/// The index of a layer named in content/game.json; throws for a name that is not there.
int LayerIndex(std::string_view name);

/// A set of layers. In content: a list of names, or "Everything".
struct LayerMask {
    std::uint32_t bits = 0;

    static LayerMask Of(std::initializer_list<std::string_view> names);
    static constexpr LayerMask Only(int layer) { return {1u << layer}; }

    constexpr bool Has(int layer) const { return (bits >> layer) & 1; }
    constexpr void Add(int layer) { bits |= Only(layer).bits; }
    constexpr void Add(LayerMask other) { bits |= other.bits; }
    bool operator==(const LayerMask&) const = default;
};

inline constexpr LayerMask kAllLayers{~0u};
inline constexpr LayerMask kDefaultLayer = LayerMask::Only(0);
/// What a query sees unless it is told otherwise.
inline constexpr LayerMask kQueriedLayers{~LayerMask::Only(kUnqueriedLayer).bits};

}  // namespace engine
