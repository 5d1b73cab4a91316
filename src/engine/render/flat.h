#pragma once

#include <cstdint>
#include <optional>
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

/// Where whatever draws flat things hands them to the picture. The events are raised only when a frame is drawn.
struct FlatLayers {
    static FlatLayers& Current() { return Static<FlatLayers>(); }

    /// For each camera, after its models: positions are in the world, and are tested against depth.
    Event<const Camera&, std::vector<FlatBatch>&> InWorld;
    /// Once, over all cameras: positions are screen pixels from the bottom left.
    Event<std::vector<FlatBatch>&> OnScreen;
};

}  // namespace engine
