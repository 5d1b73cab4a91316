#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/statics.h"
#include "engine/math/vector.h"

namespace engine {

/// The one typeface: Quicksand Bold, made a little heavier still.
class Font {
public:
    struct Bitmap {
        Vec2i size;
        Vec2i corner;                        ///< Its bottom left, in pixels from the pen.
        std::vector<std::uint8_t> coverage;  ///< Top row first; empty for a blank.
    };

    static Font& Current() { return Static<Font>(); }

    /// Throws `std::runtime_error` when the typeface is not installed.
    Font();
    ~Font();

    /// In ems.
    float Advance(char32_t code);
    /// Grown by `outline` ems all round.
    Bitmap Rasterize(char32_t code, int emPixels, float outline);

private:
    struct Face;

    std::unique_ptr<Face> face;
    std::unordered_map<char32_t, float> advances;
};

}  // namespace engine
