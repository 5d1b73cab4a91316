#pragma once

#include <cstdint>
#include <map>
#include <span>

#include "engine/render/flat.h"

namespace engine {

class Sprite;

/// The one texture that all widgets are drawn from, so that a screen is one draw. Letters, sprites and corners are
/// rasterised into it when they are first drawn, at about the size that they have on the screen.
class Atlas {
public:
    struct Cell {
        Rect uv;    ///< `min` belongs to the bottom left.
        Rect area;  ///< A letter's, in ems from the pen.
    };

    static Atlas& Current() { return Static<Atlas>(); }

    Atlas();

    const Texture& GetTexture() const { return texture; }

    /// The uv of a white texel.
    Vec2 White() const;
    /// `outline` is in ems, and gives the letter grown by that much.
    const Cell& Letter(char32_t code, float emPixels, float outline);
    const Cell& Picture(const Sprite& sprite, Vec2 pixels);
    /// The upper right quarter of a disc, from its centre to `area.max` radii out. `ring` hollows it to that
    /// thickness, and `softness` blurs its edge inwards; both are shares of the radius.
    const Cell& Corner(float radiusPixels, float ring, float softness);

    /// Something has found no room, and was given an empty cell.
    bool IsFull() const { return full; }
    /// Empties it. From then on, letters and sprites get that share of the pixels that they are asked for.
    void Clear(float newDetail = 1);

private:
    enum class Kind { Letter, Picture, Corner };
    using Key = std::tuple<Kind, std::uintptr_t, int, int>;

    /// Copies pixels of one (white) or four channels into a free place, and returns its uv.
    Rect Store(Vec2i size, std::span<const std::uint8_t> pixels);
    std::optional<Vec2i> Allocate(Vec2i size);

    Texture texture;
    std::map<Key, Cell> cells;  ///< Looked up, never walked.
    std::vector<int> skyline;   ///< The first free row in each strip of columns.
    float detail = 1;
    bool full = false;
};

}  // namespace engine
