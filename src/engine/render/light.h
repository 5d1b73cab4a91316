#pragma once

#include "engine/core/roster.h"
#include "engine/math/color.h"
#include "engine/motion/tween.h"
#include "engine/scene/object.h"

namespace engine {

/// A point of light that casts no shadows. The sun belongs to `Lighting`.
class Light final : public Component, public Roster<Light> {
public:
    static void Describe(Type<Light>& type);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    /// At 1 it is about as bright, close up, as the sun.
    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }
    /// Metres at which it has faded to nothing.
    float Range() const { return range; }

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

    Color color;
    float intensity = 1;
    float range = 5;
};

Tween TweenIntensity(Ref<Light> light, float to, float seconds);

/// The light that is everywhere.
struct Daylight {
    Vec3 sunAngles{56, 32, 0};  ///< The sun shines along the +z of this rotation.
    Color sunColor = Color::Bytes(255, 248, 222);
    float sunIntensity = 0.26f;
    Color skyLight = Color::Bytes(217, 214, 226);     ///< Falls on what faces up,
    Color groundLight = Color::Bytes(240, 230, 224);  ///< and this on what faces down.
    Color zenith = Color::Bytes(84, 170, 245);        ///< The sky as it is seen.
    Color horizon = Color::Bytes(214, 240, 255);

    static void Describe(Type<Daylight>& type);
};

/// Sets a scene's daylight while it is enabled.
class Lighting final : public Component, public Roster<Lighting> {
public:
    static void Describe(Type<Lighting>& type);

    /// A bright day where no scene says otherwise.
    static Daylight Current();

private:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

    Daylight daylight;
};

}  // namespace engine
