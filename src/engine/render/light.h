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

}  // namespace engine
