/*
 * Keeps two framebuffers of one size: a multisampled one to draw in, and a plain one for the
 * finished picture. A frame goes from `Bind` through drawing to `Finish`, and copies to the window
 * or to memory read the finished one. Storage is made anew only when the wanted size changes.
 */
#include "platform/gpu/frame_target.h"

#include "engine/core/log.h"
#include "platform/display.h"

namespace platform {
namespace {

constexpr int kSamples = 4;  ///< Every OpenGL ES 3 device has this many.

}  // namespace

void FrameTarget::Bind(engine::Vec2i wanted) {
    // The new size is stored before the call because `Allocate` reads it from there.
    if (std::exchange(size, wanted) != wanted) Allocate();
    glBindFramebuffer(GL_FRAMEBUFFER, drawing);
}

void FrameTarget::Allocate() {
    // Works on the framebuffer bound at the time, and leaves its renderbuffer bound. A sample
    // count of 0 means ordinary storage. Both colour buffers share a format, which blending
    // samples by a blit requires.
    const auto attach = [&](GLuint buffer, int samples, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, finished);
    attach(color, 0, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    glBindFramebuffer(GL_FRAMEBUFFER, drawing);
    attach(colorSamples, kSamples, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depthSamples, kSamples, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);

    // A refused size leaves the buffer as it was, so only its own word tells.
    engine::Vec2i held;
    // These ask the renderbuffer bound last, which is the depth buffer.
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_WIDTH, &held.x);
    glGetRenderbufferParameteriv(GL_RENDERBUFFER, GL_RENDERBUFFER_HEIGHT, &held.y);
    if (held == size && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    // Forgetting the size makes the next `Bind` try again, even for the same one, instead of
    // taking the storage as ready.
    const engine::Vec2i refused = std::exchange(size, {});
    throw DisplayError(engine::Format("the graphics driver cannot draw a picture of {}x{}", refused.x, refused.y));
}

void FrameTarget::Finish() {
    // The scissor would cut the blit as well, and what lies outside would keep an older picture.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawing);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, finished);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Spares a phone's GPU writing the samples back to memory.
    const GLenum spent[] = {GL_COLOR_ATTACHMENT0, GL_DEPTH_ATTACHMENT};
    // Must follow the blit, as the samples are undefined from here on. The next frame has to start
    // with a clear.
    glInvalidateFramebuffer(GL_READ_FRAMEBUFFER, 2, spent);
}

void FrameTarget::CopyToWindow(engine::Vec2i windowSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, finished);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Framebuffer 0 is the window. If its size differs from the picture's, the picture is
    // stretched to fill it.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::vector<std::uint8_t> FrameTarget::ReadPixels() const {
    const std::size_t row = size.x * 4;
    std::vector<std::uint8_t> pixels(row * size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, finished);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL gives the bottom row first, so rows are swapped from the outside in. Of 5 rows, 0
    // trades with 4 and 1 with 3, and row 2 stays.
    for (int y = 0; y < size.y / 2; ++y) {
        std::swap_ranges(&pixels[y * row], &pixels[(y + 1) * row], &pixels[(size.y - 1 - y) * row]);
    }
    return pixels;
}

}  // namespace platform
