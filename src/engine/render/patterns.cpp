#include "engine/render/patterns.h"

#include "engine/core/random.h"
#include "engine/render/figures.h"

namespace engine {
namespace {

constexpr float kEdge = 0.003f;  ///< Of the unit square: a little under a texel.

float Inside(float distance) {
    return Coverage(distance, kEdge);
}

/// The same value in [0, 1] whenever it is asked for one cell.
float CellValue(float column, float row) {
    return RandomGenerator(static_cast<int>(column) * 7919 + static_cast<int>(row) * 104729).Value();
}

/// The distance to the nearest of `count` evenly spaced lines, the first at 0.
float ToLines(float value, float count) {
    return std::abs(value * count - std::round(value * count)) / count;
}

/// From the nearest of two staggered places: the square's corner and its middle.
Vec2 FromMotif(Vec2 p) {
    const Vec2 fromCorner = p - glm::round(p);
    const Vec2 fromMiddle = p - 0.5f;
    return SqrLength(fromCorner) < SqrLength(fromMiddle) ? fromCorner : fromMiddle;
}

/// Wavy streaks along x, from 0 to 1.
float Streaks(Vec2 p, float count, float phase) {
    const Vec2 turn = p * (2 * kPi);
    return 0.5f + 0.5f * std::sin(turn.y * count + 2 * std::sin(turn.x + phase * 20) + 2 * std::sin(turn.y * 3));
}

PatternSample Plank(Vec2 p, float toJoint, float tone) {
    return {tone * 0.8f + Streaks(p, 40, tone) * 0.2f, 1 - 0.2f * Inside(toJoint - 0.002f)};
}

PatternSample Boards(Vec2 p) {
    constexpr float kRows = 8;
    const float row = std::floor(p.y * kRows);
    const float toJoint = std::min(ToLines(p.y, kRows), ToLines(p.x + row * 3 / kRows, 1));
    return Plank(p, toJoint, CellValue(0, row));
}

PatternSample Parquet(Vec2 p) {
    constexpr float kRows = 8;
    const bool turned = (p.x < 0.5f) != (p.y < 0.5f);
    if (turned) p = {p.y, p.x};
    const float toJoint = std::min(ToLines(p.y, kRows), ToLines(p.x, 2));
    return Plank(p, toJoint, CellValue(turned, p.y * kRows) * 0.6f + turned * 0.4f);
}

/// Rows of blocks, each row shifted by `stagger` of a block, with the accent as their grout.
PatternSample Blocks(Vec2 p, Vec2 count, float stagger) {
    const float row = std::floor(p.y * count.y);
    p.x = Repeat(p.x + row * stagger / count.x, 1);
    const float toJoint = std::min(ToLines(p.x, count.x), ToLines(p.y, count.y));
    const float grout = Inside(toJoint - 0.008f);
    return {grout, Mix(1 - 0.05f * CellValue(p.x * count.x, row), 1.0f, grout)};
}

PatternSample Checks(Vec2 p) {
    const float toJoint = std::min(ToLines(p.x, 2), ToLines(p.y, 2));
    return {Inside((p.x < 0.5f) == (p.y < 0.5f) ? toJoint : -toJoint), 1 - 0.06f * Inside(toJoint - 0.003f)};
}

/// Sunken panels, each with a moulding, between ribs. All is the accent, which the panels wear thinly.
PatternSample Coffers(Vec2 p) {
    const float intoPanel = std::min(ToLines(p.x, 1), ToLines(p.y, 1)) - 0.07f;
    const float rib = Inside(intoPanel);
    const float moulding = Inside(std::abs(intoPanel - 0.08f) - 0.008f);
    const float shadow = (1 - rib) * InverseLerp(0.04f, 0, intoPanel);
    return {Mix(0.62f, 1.0f, std::max(rib, moulding)), 1 - 0.09f * shadow};
}

float Stripe(float value) {
    return Inside(ToLines(value, 1) - 0.25f);
}

float Speckle(Vec2 p) {
    constexpr float kCells = 12;
    const Vec2 cell = glm::floor(p * kCells);
    const Vec2 center = cell + 0.25f + Vec2(CellValue(cell.x, cell.y), CellValue(cell.y + 31, cell.x)) * 0.5f;
    return Inside((Distance(p * kCells, center) - 0.22f * CellValue(cell.x + 17, cell.y)) / kCells);
}

}  // namespace

PatternSample SamplePattern(Pattern pattern, Vec2 p) {
    switch (pattern) {
        case Pattern::Boards: return Boards(p);
        case Pattern::Parquet: return Parquet(p);
        case Pattern::Tiles: return Blocks(p, {2, 2}, 0);
        case Pattern::Checks: return Checks(p);
        case Pattern::Bricks: return Blocks(p, {2, 4}, 0.5f);
        case Pattern::Stripes: return {Stripe(p.x)};
        case Pattern::Bands: return {Stripe(p.y)};
        case Pattern::Dots: return {Inside(Length(FromMotif(p)) - 0.11f)};
        case Pattern::Diamonds: return {Inside(std::abs(ToLines(p.x, 1) + ToLines(p.y, 1) - 0.5f) - 0.03f)};
        case Pattern::Zigzag: return {Stripe(p.y + ToLines(p.x, 1))};
        case Pattern::Plaid: return {(Stripe(p.x) + Stripe(p.y)) / 2};
        case Pattern::Stars: return {Inside(StarDistance(FromMotif(p), 5, 0.12f, 0.055f) - 0.012f)};
        case Pattern::Flowers: {
            const Vec2 offset = FromMotif(p);
            return {Inside(std::max(FlowerDistance(offset, 5, 0.085f, 0.05f), 0.035f - Length(offset)))};
        }
        case Pattern::Grain: return {Streaks(p, 9, 0) * 0.5f};
        case Pattern::Speckle: return {Speckle(p)};
        case Pattern::Coffers: return Coffers(p);
        default: return {};
    }
}

}  // namespace engine
