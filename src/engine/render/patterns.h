#pragma once

#include "engine/math/vector.h"

namespace engine {

enum class Pattern {
    None,
    Boards,
    Parquet,
    Tiles,
    Checks,
    Bricks,
    Stripes,
    Bands,
    Dots,
    Diamonds,
    Zigzag,
    Plaid,
    Stars,
    Flowers,
    Grain,
    Speckle,
    Coffers,
    Count,
};

struct PatternSample {
    float accent = 0;  ///< How much of the accent colour shows.
    float shade = 1;   ///< Darkens joints, and sets boards and tiles apart. At most 1.
};

/// The pattern at a point of its unit square, which repeats without a seam.
PatternSample SamplePattern(Pattern pattern, Vec2 point);

}  // namespace engine
