/*
 * Packs letters, pictures and rounded corners into one square texture, each rasterised at its
 * first use. Letter, Picture and Corner round the wanted size, look it up in `cells`, and on a
 * miss hand the pixels to Store, which gets room from Allocate. Without room `full` is set, and
 * the failed cell stays in `cells`, so it is not tried again until Clear. Clear drops every cell,
 * so none obtained earlier may be used after it.
 */
#include "engine/widgets/atlas.h"

#include <cstring>
#include <ranges>

#include "engine/widgets/font.h"
#include "engine/widgets/sprite.h"

namespace engine {
namespace {

constexpr int kSide = 2048;
constexpr int kChannels = 4;
constexpr int kGap = 4;  ///< Clear texels around a cell, so that filtering never reaches a neighbour.
constexpr int kStripWidth = 8;
constexpr int kWhiteSide = 4;
constexpr int kCornerMargin = 4;  ///< Texels that a corner's straight edges go on for, for when it is drawn small.
constexpr float kStepsPerDoubling = 4;
constexpr int kLargestLetter = 192;
constexpr int kLargestPicture = 768;
constexpr int kLargestCorner = 256;

/// Rounds up to one of a few sizes, so that a growing widget is not rasterised anew in every frame.
int Step(float pixels, int largest) {
    // There are four steps to a doubling: 20 pixels give 17.3, which goes up to 18, and 2^(18/4)
    // rounds to 23 texels.
    const float steps = std::ceil(std::log2(std::max(pixels, 2.0f)) * kStepsPerDoubling);
    return std::min(RoundToInt(std::exp2(steps / kStepsPerDoubling)), largest);
}

std::vector<std::uint8_t> QuarterDisc(int side, int radius, int ring, int softness) {
    std::vector<std::uint8_t> coverage;
    for (int y = side - 1; y >= -kCornerMargin; --y) {
        for (int x = -kCornerMargin; x < side; ++x) {
            // How far the texel lies inside the edge. With radius 10, y = 0 and no softness, x = 9
            // is fully covered, x = 10 half and x = 11 not at all. Negative coordinates count as
            // 0, which makes the straight edges.
            const float depth = radius + 0.5f - std::hypot(std::max(x, 0), std::max(y, 0));
            const float outer = softness > 0 ? glm::smoothstep<float>(0, softness, depth) : Clamp01(depth);
            const float hole = ring > 0 ? Clamp01(depth - ring) : 0;
            coverage.push_back(RoundToInt((outer - hole) * 255));
        }
    }
    return coverage;
}

}  // namespace

Atlas::Atlas() {
    texture.size = Vec2i(kSide);
    Clear();
}

void Atlas::Clear(float newDetail) {
    texture.pixels.assign(kSide * kSide * kChannels, 0);
    texture.rowRevisions.assign(kSide, ++texture.revision);
    cells.clear();
    skyline.assign((kSide - kGap) / kStripWidth, kGap);
    detail = newDetail;
    full = false;
    // Has to be the first cell, since White relies on its place in the top left corner: texels 4
    // to 7 each way, with the centre at 6.
    Store(Vec2i(kWhiteSide), std::vector<std::uint8_t>(kWhiteSide * kWhiteSide, 255));
}

Vec2 Atlas::White() const {
    return Vec2(kGap + kWhiteSide / 2.0f) / float(kSide);
}

const Atlas::Cell& Atlas::Letter(char32_t code, float emPixels, float outline) {
    const int em = Step(emPixels * detail, kLargestLetter);
    const auto [place, isNew] = cells.try_emplace({Kind::Letter, code, em, RoundToInt(outline * 1000)});
    if (!isNew) return place->second;

    const Font::Bitmap bitmap = Font::Current().Rasterize(code, em, outline);
    // A letter without pixels, such as a space, keeps its empty cell and is not rasterised again.
    if (bitmap.coverage.empty()) return place->second;
    // The quad takes in one clear texel all round, which keeps its edges smooth between pixels.
    const Rect uv = Store(bitmap.size, bitmap.coverage);
    // Texture rows run downwards while `min` is the bottom edge, so y steps the other way.
    const Vec2 texel = Vec2(1, -1) / float(kSide);
    const Rect area{Vec2(bitmap.corner - 1) / float(em), Vec2(bitmap.corner + bitmap.size + 1) / float(em)};
    return place->second = {{uv.min - texel, uv.max + texel}, area};
}

const Atlas::Cell& Atlas::Picture(const Sprite& sprite, Vec2 pixels) {
    // Scales the longer side to 1. A 200 by 100 sprite wanted at 90 by 60 gets min(90, 120) = 90,
    // which at detail 1 steps up to 91, and is rasterised at 91 by 46.
    const Vec2 shape = sprite.Size() / std::max(sprite.Size().x, sprite.Size().y);
    const int longer =
        Step(std::min({pixels.x / shape.x, pixels.y / shape.y, float(kLargestPicture)}) * detail, kLargestPicture);
    // The key holds the sprite's address, so the sprite has to stay there for as long as its cell
    // is in use.
    const auto [place, isNew] =
        cells.try_emplace({Kind::Picture, reinterpret_cast<std::uintptr_t>(&sprite), longer, 0});
    if (isNew) {
        const Vec2i size = glm::ceil(shape * float(longer));
        place->second.uv = Store(size, sprite.Rasterize(size));
    }
    return place->second;
}

const Atlas::Cell& Atlas::Corner(float radiusPixels, float ring, float softness) {
    const int radius = Step(radiusPixels, kLargestCorner);
    // Ring and softness are shares of the radius. A ring keeps at least one texel, because 0 means
    // a filled corner: 0.01 of 45 would round to that.
    const int ringTexels = ring > 0 ? std::max(RoundToInt(ring * radius), 1) : 0;
    const int softTexels = RoundToInt(softness * radius);
    const auto [place, isNew] = cells.try_emplace({Kind::Corner, radius, ringTexels, softTexels});
    if (!isNew) return place->second;

    // From texel centre to texel centre, so that the first row and column stretch into clean straight edges.
    const int side = radius + 2;
    const Rect uv = Store(Vec2i(side + kCornerMargin), QuarterDisc(side, radius, ringTexels, softTexels));
    const Vec2 texel = Vec2(1, -1) / float(kSide);
    // With radius 45 the side is 47, and 46 texels lie between the outer centres, so the area
    // reaches 46/45 of the radius.
    return place->second = {{uv.min + texel * (kCornerMargin + 0.5f), uv.max - texel * 0.5f},
                            {Vec2(0), Vec2((side - 1.0f) / radius)}};
}

Rect Atlas::Store(Vec2i size, std::span<const std::uint8_t> pixels) {
    const std::optional<Vec2i> corner = Allocate(size + kGap);
    if (!corner) {
        full = true;
        return {};
    }
    // One byte per texel is coverage, repeated in all four channels; otherwise the pixels bring
    // four bytes each.
    const bool white = std::ssize(pixels) == size.x * size.y;
    for (int y = 0; y < size.y; ++y) {
        std::uint8_t* row = &texture.pixels[((corner->y + y) * kSide + corner->x) * kChannels];
        if (white) {
            for (int x = 0; x < size.x; ++x) std::memset(row + x * kChannels, pixels[y * size.x + x], kChannels);
        } else {
            std::memcpy(row, &pixels[y * size.x * kChannels], size.x * kChannels);
        }
    }
    std::fill_n(texture.rowRevisions.begin() + corner->y, size.y, ++texture.revision);
    return {Vec2(corner->x, corner->y + size.y) / float(kSide), Vec2(corner->x + size.x, corner->y) / float(kSide)};
}

std::optional<Vec2i> Atlas::Allocate(Vec2i size) {
    // As near to the top as it fits, so that small cells fill the room beside large ones.
    const int strips = (size.x + kStripWidth - 1) / kStripWidth;
    // `skyline` holds the first free row of each strip, and a cell starts at the deepest of the
    // strips it spans. Among equal places the leftmost wins: right after the white square, a width
    // of 24 takes strips 1 to 3, at x = 12 and row 4.
    const auto topAt = [&](int strip) { return std::ranges::max(std::span(skyline).subspan(strip, strips)); };
    const int best = std::ranges::min(std::views::iota(0, int(skyline.size()) - strips + 1), {}, topAt);
    const int top = topAt(best);
    if (top + size.y > kSide) return std::nullopt;
    std::fill_n(skyline.begin() + best, strips, top + size.y);
    return Vec2i(kGap + best * kStripWidth, top);
}

}  // namespace engine
