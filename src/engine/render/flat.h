#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/statics.h"
#include "engine/math/color.h"
#include "engine/math/shapes.h"

namespace engine {

/// Pixels kept in main memory. The GPU side uploads them on first use and again whenever `revision` has changed.
struct Texture : Tracked {
    Vec2i size;
    std::vector<std::uint8_t> pixels;  ///< RGBA with premultiplied alpha, top row first; uv (0, 0) is the top left.
    int revision = 0;
    std::vector<int> rowRevisions;  ///< When each row last changed. If it is kept, only changed rows are sent again.
};

struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

class Camera;

/// A camera's picture, shown among the flat things on the screen.
struct CameraInset {
    Ref<const Camera> camera;
    Rect area;  ///< In screen pixels.
};

/// Unlit, blended, two-sided triangles, drawn in order: widgets, text and numbers.
struct FlatBatch {
    Ref<const Texture> texture;        ///< None is plain white.
    std::optional<Rect> clip;          ///< In screen pixels; on the screen only.
    std::vector<FlatVertex> vertices;  ///< Three to a triangle.
    std::optional<CameraInset> inset;  ///< Drawn before the triangles; on the screen only.
    bool additive = false;             ///< Adds its light to what is behind, in place of covering it.
};

/// A frame's batches. Those that are dropped keep their memory for the next, so a steady frame allocates nothing.
class FlatList {
public:
    std::span<FlatBatch> Batches() { return std::span(batches).first(count); }
    /// Keeps the first `kept`.
    void Truncate(std::size_t kept = 0) { count = kept; }

    FlatBatch& Add() {
        if (count == batches.size()) batches.emplace_back();
        FlatBatch& batch = batches[count++];
        batch = {.vertices = std::move(batch.vertices)};
        batch.vertices.clear();
        return batch;
    }

private:
    std::vector<FlatBatch> batches;
    std::size_t count = 0;
};

/// Where whatever draws flat things hands them to the picture. The events are raised only when a frame is drawn.
struct FlatLayers {
    static FlatLayers& Current() { return Static<FlatLayers>(); }

    /// For each camera, after its models: positions are in the world, and are tested against depth.
    Event<const Camera&, FlatList&> InWorld;
    /// Once, over all cameras: positions are screen pixels from the bottom left.
    Event<FlatList&> OnScreen;
};

}  // namespace engine
