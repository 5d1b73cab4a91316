/*
 * Fills two shadow maps and an occlusion volume, and hands them to the surface shader. The
 * scenery's map is redrawn only when the scenery or the sun changes, and the moving things' map is
 * redrawn around the camera at each call. Both maps are plain depth pictures seen along the sun.
 * `Apply` passes on the matrices they were drawn with, so it has to come after the drawing.
 */
#include "platform/gpu/shadows.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/occlusion_grid.h"

namespace platform {
namespace {

using namespace engine;

constexpr int kBakedPixels = 1536;
constexpr int kMovingPixels = 1536;
constexpr float kMovingSpan = 32;   ///< Metres across the map of moving shadows,
constexpr float kMovingAhead = 10;  ///< whose middle is this far in front of the camera.

// The locations are those that the mesh painter feeds. Only depth is kept, so the fragment shader
// paired with this is empty.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 6) in mat4 toWorld;
uniform mat4 toClip;

void main() {
    gl_Position = toClip * (toWorld * vec4(position, 1));
})";

Mat4 WorldToSun(Quat sun) {
    return Compose({}, Inverse(sun), Vec3(1));
}

/// From the cube of clip space to that of texture coordinates.
Mat4 ClipToTexture() {
    // Halves and then shifts: -1 becomes 0, 0 becomes 0.5 and 1 stays 1. Depth is moved too, to be
    // comparable with the map.
    return Compose(Vec3(0.5f), {}, Vec3(0.5f));
}

}  // namespace

Shadows::Map::Map(Unit unit, int pixels) : pixels(pixels) {
    BindTexture(unit, GL_TEXTURE_2D, depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, pixels, pixels);
    SetSampling(GL_TEXTURE_2D, GL_LINEAR, GL_CLAMP_TO_EDGE);
    // Sampling then answers how far a point passes the depth comparison, instead of giving the
    // depth itself.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
}

Shadows::Shadows(MeshPainter& painter)
    : painter(painter),
      program(kVertexShader, "void main() {}"),
      baked(Unit::BakedShadows, kBakedPixels),
      moving(Unit::MovingShadows, kMovingPixels) {}

// `seen` is measured in the sun's own axes. The matrix stays in the map for `Apply`. The map's
// framebuffer is left bound and the scissor off, so the caller has to set its own again.
void Shadows::Draw(Map& map, const MeshBatches& casters, Quat sun, const Bounds& seen) {
    map.worldToClip =
        glm::orthoLH_NO(seen.min.x, seen.max.x, seen.min.y, seen.max.y, seen.min.z, seen.max.z) * WorldToSun(sun);
    glBindFramebuffer(GL_FRAMEBUFFER, map.target);
    glViewport(0, 0, map.pixels, map.pixels);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // With only their far sides in the map, things do not speckle their own lit sides.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    program.Use();
    program.Set("toClip", map.worldToClip);
    painter.Draw(casters);
}

void Shadows::Bake(Quat sun) {
    Scenery* scenery = Scenery::Baked();
    const bool isNew = bakedScenery != scenery;
    // Goes before the sun's bake, which frames its map by the bounds found here. A change of sun
    // alone leaves the occlusion as it is.
    if (scenery && isNew) BakeOcclusion(*scenery);
    if (scenery && (isNew || sun != bakedSun)) BakeSun(*scenery, sun);
    // Recorded even when there is no scenery, so that scenery which comes back is baked afresh.
    bakedScenery = scenery;
    bakedSun = sun;
}

void Shadows::BakeSun(Scenery& scenery, Quat sun) {
    MeshBatches casters;
    for (const Scenery::Chunk& chunk : scenery.Chunks()) casters.Add(chunk.casters, {});
    Draw(baked, casters, sun, occlusionBounds.Transformed(WorldToSun(sun)));
}

void Shadows::BakeOcclusion(const Scenery& scenery) {
    const OcclusionGrid grid(scenery.SolidShapes());
    occlusionBounds = grid.bounds;
    // Turns a reach counted in cells into one in the world's units.
    occlusionReach = Vec2(OcclusionGrid::kReach[0], OcclusionGrid::kReach[1]) * grid.cellSize;
    BindTexture(Unit::Occlusion, GL_TEXTURE_3D, occlusion);
    glTexImage3D(GL_TEXTURE_3D, 0, GL_RG8, grid.size.x, grid.size.y, grid.size.z, 0, GL_RG, GL_UNSIGNED_BYTE,
                 grid.cells.data());
    SetSampling(GL_TEXTURE_3D, GL_LINEAR, GL_CLAMP_TO_EDGE);
}

void Shadows::DrawMoving(const MeshBatches& casters, const Transform& camera, Quat sun) {
    // Moving the map by whole texels keeps the shadows' edges from crawling.
    constexpr float kTexel = kMovingSpan / kMovingPixels;
    const Vec3 middle = Inverse(sun) * (camera.Position() + Flat(camera.Forward()) * kMovingAhead);
    // The middle is rounded in the sun's axes, where the texels lie in line with the grid. A texel
    // is 32 / 1536, about 0.02 metres. The box is 32 wide and high but 64 deep, to take in casters
    // farther along the sun's direction.
    Draw(moving, casters, sun, Bounds::Around(glm::round(middle / kTexel) * kTexel, Vec3(1, 1, 2) * kMovingSpan));
}

void Shadows::Apply(const Program& surface) const {
    surface.Set("toMovingShadows", ClipToTexture() * moving.worldToClip);
    // Without baked scenery the uniforms below keep their old values, so the shader has to look at
    // this one first.
    surface.Set("hasBaked", bakedScenery ? 1 : 0);
    if (!bakedScenery) return;
    surface.Set("toBakedShadows", ClipToTexture() * baked.worldToClip);
    surface.Set("occlusionOrigin", occlusionBounds.min);
    // Scales a distance from the origin to a texture coordinate: with an origin of 10 and a size
    // of 40, a position of 30 gives 0.5.
    surface.Set("occlusionScale", 1.0f / occlusionBounds.Size());
    surface.Set("occlusionReach", occlusionReach);
}

}  // namespace platform
