/*
 * Paints every sprite into its own cell of one square texture, and builds the quads that show
 * them. Shapes are given as signed distances in a square from -1 to 1, y upwards, and become
 * pixels through their coverage. Painting and lookup share `CellOrigin` and `kMargin`, so that the
 * corners of a sprite's uv area fall on the corners of that square.
 */
#include "engine/render/particle_sheet.h"

#include "engine/render/figures.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

constexpr int kCell = 128;  ///< Pixels.
constexpr int kColumns = 4;
constexpr int kMargin = 4;  ///< Empty pixels around a sprite, so that its neighbours do not bleed in from afar.

/// How far outside the sprite a point of [-1, 1]² lies.
float DistanceOutside(ParticleSprite sprite, Vec2 p) {
    switch (sprite) {
        case ParticleSprite::Puff: return FlowerDistance(p, 6, 0.56f, 0.4f);
        case ParticleSprite::Square: return std::max(std::abs(p.x) - 0.9f, std::abs(p.y) - 0.6f);
        case ParticleSprite::Ring: return std::abs(Length(p) - 0.88f) - 0.08f;
        case ParticleSprite::Star: return StarDistance(p, 5, 0.82f, 0.4f) - 0.08f;
        case ParticleSprite::Sparkle: return StarDistance(p, 4, 0.92f, 0.2f);
        case ParticleSprite::Heart: {
            // Mirroring x leaves one half to describe: a disc for the lobe, joined by `min` to a
            // wedge whose tip is at y = -0.58 / 0.707, about -0.82.
            const Vec2 half{std::abs(p.x), p.y};
            const float point = std::max((half.x - half.y) * 0.707f - 0.58f, (half.x + half.y) * 0.707f - 0.46f);
            return std::min(Distance(half, Vec2(0.4f, 0.25f)) - 0.475f, point);
        }
        case ParticleSprite::Splat: {
            const float turn = std::atan2(p.y, p.x);
            // Whole numbers of waves per turn let the edge close where `atan2` jumps from π to -π.
            // The radius stays below 0.7 + 0.11 + 0.07 + 0.06 = 0.94, inside the cell.
            return Length(p) -
                   (0.7f + 0.11f * std::sin(7 * turn) + 0.07f * std::sin(3 * turn + 1) + 0.06f * std::sin(12 * turn));
        }
        default: return Length(p) - 0.96f;
    }
}

Color SpritePixel(ParticleSprite sprite, Vec2 p) {
    constexpr float kEdge = 0.025f;
    const float alpha = sprite == ParticleSprite::Soft ? glm::smoothstep(0.0f, 1.0f, 1 - Length(p))
                                                       : Coverage(DistanceOutside(sprite, p), kEdge);
    // A puff is lit from one side, which gives a cloud of them some body.
    const float light = sprite == ParticleSprite::Puff ? Lerp(1.0f, 0.88f, Distance(p, Vec2(-0.2f, 0.3f)) - 0.4f) : 1;
    return Color{light, light, light, 1} * alpha;
}

Vec2i CellOrigin(ParticleSprite sprite) {
    // Cells fill row by row: `Heart` is 7, so column 3 of row 1, at pixel (384, 128).
    const int index = static_cast<int>(sprite);
    return Vec2i(index % kColumns, index / kColumns) * kCell;
}

struct Sheet : Texture {
    Sheet() {
        // As many rows as columns, so there is room for 16 sprites; more need a larger sheet.
        size = Vec2i(kColumns * kCell);
        pixels.resize(size.x * size.y * sizeof(Bytes4));
        for (int index = 0; index < static_cast<int>(ParticleSprite::Count); ++index) Paint(ParticleSprite(index));
    }

    void Paint(ParticleSprite sprite) {
        const Vec2i origin = CellOrigin(sprite);
        for (int y = 0; y < kCell; ++y) {
            for (int x = 0; x < kCell; ++x) {
                // Samples pixel centres, with y flipped because row 0 is the top. Column 4 gives
                // (4.5 - 64) / 60, about -0.99, while column 3 is already beyond -1, in the
                // margin.
                const Vec2 p = (Vec2(x, kCell - 1 - y) + 0.5f - kCell / 2.0f) / (kCell / 2.0f - kMargin);
                std::ranges::copy(ToBytes(SpritePixel(sprite, p)),
                                  &pixels[((origin.y + y) * size.x + origin.x + x) * sizeof(Bytes4)]);
            }
        }
    }
};

}  // namespace

const Texture& ParticleSheet() {
    return Static<Sheet>();
}

Rect SpriteArea(ParticleSprite sprite) {
    constexpr float kSize = kColumns * kCell;
    const Vec2i origin = CellOrigin(sprite);
    // Leaves the margin out: `Disc` spans 132 to 252 of 512 pixels across.
    return {Vec2(origin + kMargin) / kSize, Vec2(origin + (kCell - kMargin)) / kSize};
}

void AppendSprite(std::vector<FlatVertex>& vertices, ParticleSprite sprite, Vec3 center, Vec3 right, Vec3 up,
                  Color color) {
    const Rect area = SpriteArea(sprite);
    // The top corners take the smaller v, as the sheet's rows run downwards. `right` and `up` are
    // half the sprite's extent, since it reaches both ways from the centre.
    const FlatVertex topLeft{center - right + up, area.min, color};
    const FlatVertex topRight{center + right + up, {area.max.x, area.min.y}, color};
    const FlatVertex bottomRight{center + right - up, area.max, color};
    const FlatVertex bottomLeft{center - right - up, {area.min.x, area.max.y}, color};
    vertices.insert(vertices.end(), {topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

}  // namespace engine
