/*
 * Draws lit models with one GL program: the vertex stage places them and blends their colours, and
 * the fragment stage adds patterns, shadows, lamps and gloss. The constructor fixes the texture
 * units and uploads the pattern layers once. After that, Use sets what depends on the camera and
 * the daylight, lets Shadows add its own uniforms, and ends by choosing lamps against the same
 * view. Uniforms stay with the program, so Resume only has to bind it again.
 */
#include "platform/gpu/surface_shader.h"

namespace platform {
namespace {

using namespace engine;

// The fragment shader reads this size back with textureSize to choose a mip level: a footprint of
// 1/64 of a pattern spans 4 texels, which gives level 2.
constexpr int kPatternPixels = 256;
// The shader text has this length written out in lampPlaces and lampLights, so all three change
// together.
constexpr int kMostLamps = 8;  ///< As in the fragment shader.

// The cross products of the matrix columns form its cofactor matrix, which keeps normals square to
// the surface under uneven scaling; the sign of the determinant turns them back for a mirrored
// model. The pattern index arrives as a fraction of 255, so 3/255 is rounded back to layer 3. A
// full cover also makes the surface half unlit. The outline offset is multiplied by w to cancel
// the perspective divide, so its width on screen holds up to a w of 6 and then shrinks: at 12 it
// is half.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 patternPoint;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 accent;
layout(location = 5) in vec4 finish;  // pattern, gloss, glow, painted
layout(location = 6) in mat4 toWorld;
layout(location = 10) in vec4 paint;
layout(location = 11) in vec4 tint;
layout(location = 12) in vec4 cover;
layout(location = 13) in vec4 extras;  // pattern offset, unlit, outline width

uniform mat4 toClip;
uniform vec3 eye;
uniform vec2 outlineUnit;

out vec3 vPosition;
centroid out vec3 vNormal;
out vec3 vPatternPoint;
flat out vec4 vColor;
flat out vec4 vAccent;
flat out vec3 vFinish;
flat out vec2 vPatternOffset;

void main() {
    vec3 x = toWorld[0].xyz, y = toWorld[1].xyz, z = toWorld[2].xyz;
    vNormal = normalize(mat3(cross(y, z), cross(z, x), cross(x, y)) * normal) * sign(dot(cross(x, y), z));
    vPosition = (toWorld * vec4(position, 1)).xyz;
    vPatternPoint = patternPoint;
    vPatternOffset = extras.xy;
    vec3 own = color.rgb * mix(vec3(1), paint.rgb, finish.w);
    vColor = vec4(mix(own * tint.rgb, cover.rgb, cover.a), color.a * tint.a);
    vAccent = vec4(mix(accent.rgb * tint.rgb, cover.rgb, cover.a), accent.a);
    vFinish = vec3(round(finish.x * 255.0), finish.y, max(max(finish.z, extras.z), cover.a * 0.5));

    gl_Position = toClip * vec4(vPosition, 1);
    if (extras.w > 0.0) {
        // An outline is the model's swollen far side, set back so that it shows around the whole and not each part.
        const float setBack = 0.12, fullWidthRange = 6.0;
        gl_Position = toClip * vec4(vPosition + normalize(vPosition - eye) * setBack, 1);
        vec2 outwards = ((toClip * vec4(vNormal, 0)).xy - gl_Position.xy / gl_Position.w * (toClip * vec4(vNormal, 0)).w) / outlineUnit;
        gl_Position.xy += outwards / max(length(outwards), 1e-4) * outlineUnit * extras.w * min(gl_Position.w, fullWidthRange);
    }
})";

constexpr const char* kFragmentShader = R"(
in vec3 vPosition;
centroid in vec3 vNormal;
in vec3 vPatternPoint;
flat in vec4 vColor;
flat in vec4 vAccent;
flat in vec3 vFinish;
flat in vec2 vPatternOffset;
out vec4 pixel;

uniform vec3 eye, toSun, sunLight, skyLight, groundLight;
uniform int lampCount;
uniform vec4 lampPlaces[8];  // position, range
uniform vec4 lampLights[8];
uniform mediump sampler2DArray patterns;

uniform bool hasShadows, hasBaked;
uniform highp sampler2DShadow bakedShadows, movingShadows;
uniform mat4 toBakedShadows, toMovingShadows;
uniform mediump sampler3D occlusion;
uniform vec3 occlusionOrigin, occlusionScale;
uniform vec2 occlusionReach;

// Two samples along the way that the surface slants keep a floor sharp into the distance.
vec3 surfaceColor() {
    vec3 p = vPatternPoint;
    // The weights settle the tie on a face that slopes at just 45 degrees.
    vec3 facing = abs(cross(dFdx(p), dFdy(p))) * vec3(1.07, 1.15, 1.0);
    vec2 uv = (facing.y > max(facing.x, facing.z) ? p.xz : facing.x > facing.z ? p.zy : p.xy) + vPatternOffset;
    vec2 dx = dFdx(uv), dy = dFdy(uv);
    if (vFinish.x == 0.0) return vColor.rgb;
    vec2 major = length(dx) > length(dy) ? dx : dy;
    float footprint = max(min(length(dx), length(dy)), length(major) * 0.4);
    float level = log2(footprint * float(textureSize(patterns, 0).x));
    vec2 figure = 0.5 * (textureLod(patterns, vec3(uv + major * 0.25, vFinish.x), level).rg +
                         textureLod(patterns, vec3(uv - major * 0.25, vFinish.x), level).rg);
    return mix(vColor.rgb, vAccent.rgb, figure.r * vAccent.a) * figure.g;
}

float sunlit(highp sampler2DShadow map, mat4 toMap, vec3 point, float softness) {
    vec3 p = (toMap * vec4(point, 1)).xyz;
    vec3 fromMiddle = abs(p - 0.5);
    float inside = 1.0 - smoothstep(0.46, 0.5, max(max(fromMiddle.x, fromMiddle.y), fromMiddle.z));
    vec3 a = vec3(vec2(1.0, 0.4) * softness / float(textureSize(map, 0).x), 0), b = vec3(-a.y, a.x, 0);
    float lit = textureLod(map, p + a, 0.0) + textureLod(map, p - a, 0.0) + textureLod(map, p + b, 0.0) + textureLod(map, p - b, 0.0);
    return mix(1.0, lit * 0.25, inside);
}

float openness(vec3 n) {
    vec3 p = vPosition - occlusionOrigin;
    float tight = textureLod(occlusion, (p + n * occlusionReach.x * 0.9) * occlusionScale, 0.0).r;
    float wide = textureLod(occlusion, (p + n * occlusionReach.y * 0.75) * occlusionScale, 0.0).g;
    return exp(-0.5 * tight - 0.45 * wide);
}

void main() {
    vec3 color = surfaceColor();
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(eye - vPosition);
    float gloss = vFinish.y;

    float open = 1.0, sun = 1.0;
    if (hasShadows) {
        sun = sunlit(movingShadows, toMovingShadows, vPosition + n * 0.03, 0.9);
        if (hasBaked) {
            sun = min(sun, sunlit(bakedShadows, toBakedShadows, vPosition + n * 0.06, 1.1));
            open = openness(n);
        }
    }

    float facing = dot(n, toSun);
    // Upright surfaces catch little of a high sun, and get light from the floor in its place. Corners go a warm dark.
    float upright = 1.0 - n.y * n.y;
    vec3 light = mix(groundLight, skyLight, n.y * 0.5 + 0.5) * (1.0 + 0.07 * upright + 0.035 * n.x);
    light *= pow(vec3(open), vec3(0.8, 1.05, 1.05));
    light += sunLight * max(facing, 0.0) * sun * (1.0 - 0.4 * upright);
    for (int i = 0; i < lampCount; ++i) {
        vec3 toLamp = lampPlaces[i].xyz - vPosition;
        float near = max(1.0 - length(toLamp) / lampPlaces[i].w, 0.0);
        light += lampLights[i].rgb * near * near * max(dot(n, normalize(toLamp)) * 0.7 + 0.3, 0.0);
    }

    // Shade deepens a colour in place of greying it, as light that has bounced between toys does.
    float dimness = clamp(1.0 - dot(light, vec3(0.333)), 0.0, 1.0);
    vec3 hue = color / max(max(color.r, color.g), max(color.b, 0.01));
    vec3 lit = color * mix(vec3(1), hue, dimness * 0.8) * mix(light, sqrt(light), 0.3);

    float highlight = pow(max(dot(n, normalize(toSun + toEye)), 0.0), 12.0 + 90.0 * gloss);
    float rim = pow(1.0 - clamp(dot(n, toEye), 0.0, 1.0), 3.0);
    lit += gloss * (highlight * sun * 0.7 + rim * open * 0.25 * skyLight);
    pixel = vec4(mix(lit, color, vFinish.z), 1) * vColor.a;
})";

}  // namespace

SurfaceShader::SurfaceShader() : program(kVertexShader, kFragmentShader) {
    program.Use();
    // Sampler uniforms keep their value in the program, so the units are named once here and not
    // in Use.
    program.Set("patterns", Unit::Patterns);
    program.Set("bakedShadows", Unit::BakedShadows);
    program.Set("movingShadows", Unit::MovingShadows);
    program.Set("occlusion", Unit::Occlusion);
    UploadPatterns();
}

void SurfaceShader::UploadPatterns() {
    constexpr int kLayers = static_cast<int>(Pattern::Count);
    std::vector<std::uint8_t> texels;
    for (int layer = 0; layer < kLayers; ++layer) {
        for (int i = 0; i < kPatternPixels * kPatternPixels; ++i) {
            // Half a texel is added to sample at texel centres: i = 257 is column 1, row 1, so the
            // point is 1.5/256 on both axes.
            const Vec2 point = (Vec2(i % kPatternPixels, i / kPatternPixels) + 0.5f) / float{kPatternPixels};
            const PatternSample sample = SamplePattern(Pattern(layer), point);
            const Bytes4 bytes = ToBytes({sample.accent, sample.shade});
            texels.insert(texels.end(), {bytes[0], bytes[1]});
        }
    }
    BindTexture(Unit::Patterns, GL_TEXTURE_2D_ARRAY, patterns);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RG8, kPatternPixels, kPatternPixels, kLayers, 0, GL_RG, GL_UNSIGNED_BYTE,
                 texels.data());
    // The shader picks its level by hand with textureLod, so the smaller levels have to be there.
    glGenerateMipmap(GL_TEXTURE_2D_ARRAY);
    SetSampling(GL_TEXTURE_2D_ARRAY, GL_LINEAR_MIPMAP_LINEAR, GL_REPEAT);
}

void SurfaceShader::Use(const Camera& camera, Vec2 size, const Daylight& daylight, const Shadows* shadows) {
    const Mat4 toClip = camera.WorldToClip(size);
    const Vec3 eye = camera.GetTransform().Position();
    program.Use();
    program.Set("toClip", toClip);
    program.Set("eye", eye);
    // One unit of outline width is a thousandth of the picture's shorter side, in clip space,
    // which is 2 across: at 1920 by 1080 it is 1.08 pixels, or (0.001125, 0.002).
    program.Set("outlineUnit", std::min(size.x, size.y) / 1000 * 2 / size);
    // Sunlight travels along the sun's forward axis, so the way towards it is the reverse.
    program.Set("toSun", Euler(daylight.sunAngles) * -kForward);
    program.Set("sunLight", Rgb(daylight.sunColor) * daylight.sunIntensity);
    program.Set("skyLight", Rgb(daylight.skyLight));
    program.Set("groundLight", Rgb(daylight.groundLight));
    program.Set("hasShadows", shadows ? 1 : 0);
    if (shadows) shadows->Apply(program);
    SetLamps(Frustum(toClip), eye);
}

void SurfaceShader::SetLamps(const Frustum& view, Vec3 eye) {
    constexpr float kUnitBrightness = 0.4f;
    lamps.clear();
    for (const Light* lamp : Light::All()) {
        // A lamp is tested by its reach and not its position, since one that is out of view can
        // still light what is in view.
        const Bounds reach = Bounds::Around(lamp->GetTransform().Position(), Vec3(2 * lamp->Range()));
        if (lamp->Intensity() > 0 && view.Touches(reach)) lamps.push_back(lamp);
    }
    // Lamps rank by how near their light comes to the eye: one 10 away with a range of 8 scores 2,
    // and goes before one 5 away with a range of 1, which scores 4. Those past the first eight are
    // left out.
    std::ranges::sort(
        lamps, {}, [&](const Light* lamp) { return Distance(eye, lamp->GetTransform().Position()) - lamp->Range(); });

    const int count = std::min(static_cast<int>(lamps.size()), kMostLamps);
    Vec4 places[kMostLamps], lights[kMostLamps];
    for (int i = 0; i < count; ++i) {
        places[i] = {lamps[i]->GetTransform().Position(), lamps[i]->Range()};
        lights[i] = {Rgb(lamps[i]->GetColor()) * lamps[i]->Intensity() * kUnitBrightness, 0};
    }
    program.Set("lampCount", count);
    program.Set("lampPlaces", places, kMostLamps);
    program.Set("lampLights", lights, kMostLamps);
}

}  // namespace platform
