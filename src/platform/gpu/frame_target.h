#pragma once

#include <cstdint>
#include <vector>

#include "platform/gpu/gl.h"

namespace platform {

/// The picture being drawn, with several samples to a pixel, and the last finished one.
class FrameTarget {
public:
    engine::Vec2i Size() const { return size; }

    /// Makes it the target of drawing. Throws `DisplayError` for a size that the GPU cannot hold.
    void Bind(engine::Vec2i wanted);
    /// Blends each pixel's samples into the finished picture.
    void Finish();

    void CopyToWindow(engine::Vec2i windowSize) const;
    /// RGBA, top row first.
    std::vector<std::uint8_t> ReadPixels() const;

private:
    void Allocate();

    engine::Vec2i size;
    GlFramebuffer drawing;
    GlRenderbuffer colorSamples;
    GlRenderbuffer depthSamples;
    GlFramebuffer finished;
    GlRenderbuffer color;
};

}  // namespace platform
