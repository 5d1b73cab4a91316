#pragma once

#include <array>
#include <cstdint>
#include <glm/ext/vector_int3.hpp>
#include <span>
#include <vector>

#include "engine/render/shape.h"

namespace engine {

/// How crowded with solid things the space around each point of a building is. A surface that looks it up a little way
/// in front of itself finds its corners, and the furniture that stands on it.
struct OcclusionGrid {
    /// How many cells each of the two channels reaches: a tight one for contact, and a wide one for corners.
    static constexpr std::array kReach{2, 6};

    /// The shapes' matrices lead to the world.
    explicit OcclusionGrid(std::span<const Shape> shapes);

    Bounds bounds = Bounds::Empty();
    float cellSize = 0;  ///< Metres.
    glm::ivec3 size;
    std::vector<std::array<std::uint8_t, 2>> cells;  ///< By x, then y, then z.
};

}  // namespace engine
