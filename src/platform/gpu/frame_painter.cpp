/*
 * Draws a whole frame: shadows first, then the cameras by rising depth, then the flat layers on
 * the screen, and at last the blending of samples into the finished picture. One draw list is
 * shared and refilled for each camera, so it has to be collected right before that camera is
 * drawn. Cameras shown inside widgets are drawn in the midst of the screen's batches, after which
 * the flat state is set up again. The painters all add to one cost record.
 */
#include "platform/gpu/frame_painter.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/core/device.h"

namespace platform {
namespace {

using namespace engine;

/// One triangle over the whole picture, as far away as can be.
constexpr const char* kSkyVertexShader = R"(
uniform mat4 toWorld;
out vec3 vHeading;

void main() {
    vec2 corner = vec2(gl_VertexID == 1 ? 3 : -1, gl_VertexID == 2 ? 3 : -1);
    vec4 near = toWorld * vec4(corner, -1, 1), far = toWorld * vec4(corner, 0.9, 1);
    vHeading = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1, 1);
})";

// The heading is normalized for each pixel, as interpolation does not keep its length. A height of
// 0.2 lies halfway from -0.05 to 0.45, so it gets an even mix of the two colours.
constexpr const char* kSkyFragmentShader = R"(
uniform vec3 zenith, horizon;
in vec3 vHeading;
out vec4 pixel;

void main() {
    pixel = vec4(mix(horizon, zenith, smoothstep(-0.05, 0.45, normalize(vHeading).y)), 1);
})";

/// Hands `glViewport` or `glScissor` the whole pixels of `area`.
void SetArea(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& area) {
    // Rounds the edges and not the size, so that touching areas neither overlap nor leave a gap: 0
    // to 10.4 and 10.4 to 20.6 become 0 to 10 and 10 to 21. A crossed area, as from clips that do
    // not meet, gets size 0, since OpenGL refuses negative ones.
    const Vec2i min = glm::round(area.min);
    const Vec2i size = glm::max(Vec2i(glm::round(area.max)) - min, 0);
    set(min.x, min.y, size.x, size.y);
}

void ClearTo(Color color) {
    // Clearing obeys the scissor and not the viewport, so the scissor must already enclose the
    // area.
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Of the 150,000 triangles that a phone can draw in a frame, what the world may take. The weapon in the hand, the HUD
/// and the screens take the rest.
constexpr int kWorldTriangles = 135'000;

}  // namespace

FramePainter::FramePainter() : sky(kSkyVertexShader, kSkyFragmentShader) {
    // Rows are read without padding. The occlusion grid has two bytes to a cell, so a row of 3
    // cells is 6 bytes, which the default alignment of 4 would misread.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The sky lies at depth 1, the very value that the depth buffer is cleared to, so equal depths
    // have to pass.
    glDepthFunc(GL_LEQUAL);
}

FrameCost FramePainter::Draw() {
    meshes.DropOrphans();
    flats.DropOrphans();
    daylight = Lighting::Current();
    shadows.Bake(Euler(daylight.sunAngles));
    // Reset after the bake, which counts into the same record through the mesh painter.
    cost = {};

    // At least one pixel each way, so that an empty screen does not ask for an empty target.
    const Rect screen{{}, glm::max(Device::Current().ScreenSize(), 1.0f)};
    ChooseCameras();
    if (!cameras.empty()) {
        list.Collect(*cameras.front(), screen.Size(), kWorldTriangles);
        // Shadows bind framebuffers of their own and turn the scissor off, so they are drawn
        // before the target is bound and the scissor set.
        shadows.DrawMoving(list.casters, cameras.front()->GetTransform(), Euler(daylight.sunAngles));
    }
    target.Bind(screen.Size());
    glEnable(GL_SCISSOR_TEST);
    SetArea(glScissor, screen);
    ClearTo(kBlack);
    for (const Camera* camera : cameras) {
        // The first shows the world. What the others show may poke into its walls, and must not darken there.
        const bool isFirst = camera == cameras.front();
        // The first camera's list is still there from the shadow step, where it was collected
        // within the triangle budget.
        if (!isFirst) list.Collect(*camera, screen.Size());
        DrawCamera(*camera, screen, isFirst ? &shadows : nullptr);
    }
    DrawScreen(screen);
    target.Finish();
    return cost;
}

void FramePainter::ChooseCameras() {
    cameras.clear();
    for (const Camera* camera : Camera::All()) {
        if (!camera->IsInset()) cameras.push_back(camera);
    }
    // The object's id settles equal depths, so that the order does not flicker between frames.
    std::ranges::sort(cameras, {},
                      [](const Camera* camera) { return std::pair(camera->Depth(), camera->GetObject().Id()); });
    const auto clears = [](const Camera* camera) { return camera->Clear() != ClearMode::Depth; };
    // Finds the last camera that covers the screen with a colour or the sky, and drops those
    // before it. Of the modes Sky, Depth, Color, Depth, the last two cameras stay. If none covers
    // the screen, all stay.
    const auto last = std::find_if(cameras.rbegin(), cameras.rend(), clears);
    if (last != cameras.rend()) cameras.erase(cameras.begin(), last.base() - 1);
}

void FramePainter::DrawCamera(const Camera& camera, const Rect& area, const Shadows* shade) {
    const Mat4 toClip = camera.WorldToClip(area.Size());
    SetArea(glViewport, area);
    glEnable(GL_DEPTH_TEST);
    // The depth mask also governs clearing, and the flat painter leaves it off, so it must be on
    // before the clear.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    if (camera.Clear() == ClearMode::Color) ClearTo(camera.Background());

    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // What a widget shows belongs to its screen, and is as bright by night as by day.
    surface.Use(camera, area.Size(), camera.IsInset() ? Daylight() : daylight, shade);
    meshes.Draw(list.solid);
    // Outlines show only their far sides, so they appear where they reach beyond the solid things
    // already drawn.
    glCullFace(GL_FRONT);
    meshes.Draw(list.outlines);
    glCullFace(GL_BACK);
    glDepthMask(GL_FALSE);
    // Drawn after the solid things, the sky is shaded only where nothing covers it, and before the
    // see-through ones, which blend over it.
    if (camera.Clear() == ClearMode::Sky) DrawSky(toClip);

    glEnable(GL_BLEND);
    // The sky may have put its own program in use, and the mesh painter draws with whichever is
    // current.
    surface.Resume();
    meshes.Draw(list.seeThrough);

    flats.Begin(toClip);
    flats.Draw(list.blendedSprites, &ParticleSheet(), false);
    flats.Draw(list.additiveSprites, &ParticleSheet(), true);
    inWorld.Truncate();
    FlatLayers::Current().InWorld.Raise(camera, inWorld);
    for (const FlatBatch& batch : inWorld.Batches()) flats.Draw(batch.vertices, batch.texture, batch.additive);
}

void FramePainter::DrawSky(const Mat4& toClip) {
    sky.Use();
    sky.Set("toWorld", glm::inverse(toClip));
    sky.Set("zenith", Rgb(daylight.zenith));
    sky.Set("horizon", Rgb(daylight.horizon));
    glBindVertexArray(noVertices);
    // The three corners run counter-clockwise. Back faces are still culled and the mesh painter
    // changes the winding for each batch, so it is set here.
    glFrontFace(GL_CCW);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    cost.Add(1);
}

void FramePainter::DrawScreen(const Rect& screen) {
    const auto begin = [&] {
        SetArea(glViewport, screen);
        glDisable(GL_DEPTH_TEST);
        Mat4 toClip = glm::ortho(0.0f, screen.max.x, 0.0f, screen.max.y);
        toClip[2].z = 0;  // Nothing on the screen is too near or too far.
        flats.Begin(toClip);
    };
    onScreen.Truncate();
    FlatLayers::Current().OnScreen.Raise(onScreen);
    // Needed again after each inset, because `DrawCamera` changes the viewport, the depth test and
    // the program.
    begin();
    for (const FlatBatch& batch : onScreen.Batches()) {
        const Rect clip = batch.clip.value_or(screen);
        if (batch.inset && batch.inset->camera) {
            const auto& [camera, area] = *batch.inset;
            // An inset under one pixel wide or high is skipped, but the batch's own triangles are
            // still drawn.
            if (std::min(area.Size().x, area.Size().y) >= 1) {
                // Only the scissor is cut to the clip, while the viewport keeps the full area. An
                // inset from 100 to 300 clipped at 200 thus loses its right half and is not
                // squeezed.
                SetArea(glScissor, {glm::max(area.min, clip.min), glm::min(area.max, clip.max)});
                list.Collect(*camera, area.Size());
                DrawCamera(*camera, area, nullptr);
                begin();
            }
        }
        SetArea(glScissor, clip);
        flats.Draw(batch.vertices, batch.texture, batch.additive);
    }
}

}  // namespace platform
