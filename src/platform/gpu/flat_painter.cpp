/*
 * Streams lists of vertices through one buffer and draws them as blended triangles, with a GPU
 * copy kept for each texture. `Begin` sets the program, the buffer and the blending, which each
 * following draw relies on. A draw first brings its texture up to date by comparing revisions,
 * then replaces the buffer's content. The blend function itself is set once by the frame painter.
 */
#include "platform/gpu/flat_painter.h"

namespace platform {
namespace {

using engine::FlatVertex;

/// Further ones would blend neighbours on a sheet into each other.
constexpr int kSmallestMipLevel = 3;

// Colours leave here multiplied by their alpha, to suit a blend that adds them to the background
// times one minus alpha. With `covering` 1, an orange (1, 0.5, 0) at alpha 0.5 becomes (0.5, 0.25,
// 0, 0.5) and half the background stays. With 0 its alpha becomes 0, so the whole background stays
// and the colour is added as light.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
uniform float covering;
out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = uv;
    vColor = vec4(color.rgb, covering) * color.a;
    gl_Position = toClip * vec4(position, 1);
})";

// The negative bias picks a more detailed mip level than the usual one.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
out vec4 pixel;

void main() {
    const float sharper = -0.6;
    pixel = texture(picture, vUv, sharper) * vColor;
})";

// Sends each run of neighbouring changed rows in one call, to the texture that is bound. With row
// revisions 5, 7, 7, 5, 8 and `since` 5, rows 1 and 2 go together and row 4 goes alone.
void SendChangedRows(const engine::Texture& texture, int since) {
    const auto changed = [since](int revision) { return revision > since; };
    const auto& rows = texture.rowRevisions;
    for (auto first = rows.begin(); (first = std::find_if(first, rows.end(), changed)) != rows.end();) {
        const auto end = std::find_if_not(first, rows.end(), changed);
        const auto top = first - rows.begin();
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, texture.size.x, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                        &texture.pixels[top * texture.size.x * 4]);
        first = end;
    }
}

}  // namespace

FlatPainter::FlatPainter(FrameCost& cost) : cost(cost), program(kVertexShader, kFragmentShader) {
    white.size = {1, 1};
    white.pixels.assign(4, 255);
    program.Use();
    // A program remembers its uniforms, so the unit needs setting only once. The layout likewise
    // remembers the buffer bound while the attributes are described.
    program.Set("picture", Unit::Flat);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    SetAttribute(0, 3, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, uv));
    SetAttribute(2, 4, GL_FLOAT, sizeof(FlatVertex), offsetof(FlatVertex, color));
}

void FlatPainter::Begin(const engine::Mat4& toClip) {
    program.Use();
    program.Set("toClip", toClip);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Blended triangles may be hidden by what is nearer, but must not hide each other, so they
    // leave the depth buffer alone.
    glDepthMask(GL_FALSE);
}

void FlatPainter::Bind(const engine::Texture& texture) {
    GpuTexture& copy = textures.Of(texture);
    BindTexture(Unit::Flat, GL_TEXTURE_2D, copy.name);
    // A new copy has no revision, which forces a full upload. After that, equal revisions mean
    // that there is nothing to send.
    const std::optional<int> sent = std::exchange(copy.revision, texture.revision);
    if (sent == texture.revision) return;
    // Changed rows go into the storage of an earlier upload, so a texture that keeps row revisions
    // has to keep its size. One without them is sent whole.
    if (sent && !texture.rowRevisions.empty()) {
        SendChangedRows(texture, *sent);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.size.x, texture.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     texture.pixels.data());
    }
    // Only level 0 was sent, so the smaller levels are made anew after each upload. The limit
    // comes first, so that none beyond it are generated.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipLevel);
    glGenerateMipmap(GL_TEXTURE_2D);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE);
}

void FlatPainter::Draw(std::span<const FlatVertex> vertices, const engine::Texture* texture, bool additive) {
    if (vertices.empty()) return;
    Bind(texture ? *texture : white);
    program.Set("covering", additive ? 0.0f : 1.0f);
    // Giving the buffer new storage each time spares waiting for a previous draw that still reads
    // the old one.
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    const int count = static_cast<int>(vertices.size());
    glDrawArrays(GL_TRIANGLES, 0, count);
    cost.Add(count / 3);
}

}  // namespace platform
