#include "engine/render/occlusion_grid.h"

#include <glm/matrix.hpp>

#include "engine/render/contour.h"

namespace engine {
namespace {

constexpr float kFinestCell = 0.16f;
constexpr float kMostCells = 2.5e6f;
constexpr float kMostCellsAcross = 1000;  ///< What limits a grid that is long or flat, and so has little volume.
/// A table top is far thinner than a cell, but shuts out as much light as a wall.
constexpr float kThinBoost = 2;
constexpr float kRoundCore = 0.6f;  ///< The share of its radius within which a round shape counts in full.

using Density = std::vector<std::uint8_t>;

/// Roughly how much of a cell around `point` the shape fills. All are in the shape's space, and `box` bounds it.
float Filled(const Shape& shape, const Bounds& box, Vec3 point, Vec3 cell) {
    const Vec3 half = cell / 2.0f;
    const Vec3 overlap = glm::max(glm::min(point + half, box.max) - glm::max(point - half, box.min), 0.0f) / cell;
    // A wedge of a round shape counts for little, or a ring of them would fill its whole box.
    const float share = overlap.x * overlap.y * overlap.z * Square(shape.arc / 360);
    switch (shape.kind) {
        case Shape::Kind::Box: return share;
        case Shape::Kind::Prism: return Encloses(shape.outline, point) ? share : 0;
        case Shape::Kind::Sphere: return share * InverseLerp(1, kRoundCore, Length(point / (box.max + half)));
        default: return share * InverseLerp(1, kRoundCore, Length(Flat(point) / (box.max.x + half.x)));
    }
}

void Fill(Density& density, const OcclusionGrid& grid, const Shape& shape) {
    const Bounds local = shape.LocalBounds();
    const Bounds world = shape.GetBounds();
    const Mat4 toLocal = glm::inverse(shape.matrix);
    const Vec3 cell = grid.cellSize / shape.Scale();
    const glm::ivec3 first = (world.min - grid.bounds.min) / grid.cellSize;
    const glm::ivec3 last = (world.max - grid.bounds.min) / grid.cellSize;
    for (int z = first.z; z <= last.z; ++z) {
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Vec3 point = toLocal * Vec4(grid.bounds.min + (Vec3(x, y, z) + 0.5f) * grid.cellSize, 1);
                std::uint8_t& value = density[(z * grid.size.y + y) * grid.size.x + x];
                value = static_cast<std::uint8_t>(
                    std::min(255.0f, value + Filled(shape, local, point, cell) * kThinBoost * 255));
            }
        }
    }
}

/// Averages each cell with those `stride` places before and after it. Rows run into each other, at the grid's rim.
void Blur(Density& density, std::size_t stride) {
    const Density source = density;
    for (std::size_t i = stride; i + stride < source.size(); ++i) {
        density[i] = static_cast<std::uint8_t>((source[i - stride] + source[i] + source[i + stride] + 1) / 3);
    }
}

/// Widens the blur by `cells` along every axis.
void Spread(Density& density, glm::ivec3 size, int cells) {
    for (const int stride : {1, size.x, size.x * size.y}) Blur(density, stride * cells);
}

}  // namespace

OcclusionGrid::OcclusionGrid(std::span<const Shape> shapes) {
    for (const Shape& shape : shapes) bounds.Include(shape.GetBounds());
    if (bounds.IsEmpty()) bounds = {};
    const Vec3 extent = bounds.Size();
    cellSize = std::max({kFinestCell, std::cbrt(extent.x * extent.y * extent.z / kMostCells),
                         std::max({extent.x, extent.y, extent.z}) / kMostCellsAcross});
    // An empty rim keeps the blur from wrapping round, and gives what is outside no shade.
    const int rim = kReach.back() / 2 + 1;
    size = glm::ivec3(glm::ceil(extent / cellSize)) + 2 * rim;
    bounds.min -= rim * cellSize;
    bounds.max = bounds.min + Vec3(size) * cellSize;

    Density density(size.x * size.y * size.z);
    for (const Shape& shape : shapes) Fill(density, *this, shape);
    cells.resize(density.size());
    // The steps of the blurs add up to `kReach`.
    const std::array<std::array<int, 2>, 2> steps{{{1, 1}, {2, 2}}};
    for (std::size_t channel = 0; channel < steps.size(); ++channel) {
        for (const int step : steps[channel]) Spread(density, size, step);
        for (std::size_t i = 0; i < cells.size(); ++i) cells[i][channel] = density[i];
    }
}

}  // namespace engine
