/*
 * Exposes a point light's settings and its `SetIntensity` operation by name, and fades its
 * intensity through a tween that reads and writes it by way of two callbacks.
 */
#include "engine/render/light.h"

#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(Light);

void Light::Describe(Type<Light>& type) {
    type.Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Operation("SetIntensity", &Light::SetIntensity);
}

Tween TweenIntensity(Ref<Light> light, float to, float seconds) {
    return TweenValue(
        light, [light] { return light->Intensity(); }, [light](float value) { light->SetIntensity(value); }, to,
        seconds);
}

}  // namespace engine
