#include "engine/render/light.h"

#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(Light);
ENGINE_TYPE(Lighting);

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

void Daylight::Describe(Type<Daylight>& type) {
    type.Field("sunAngles", &Daylight::sunAngles)
        .Field("sunColor", &Daylight::sunColor)
        .Field("sunIntensity", &Daylight::sunIntensity)
        .Field("skyLight", &Daylight::skyLight)
        .Field("groundLight", &Daylight::groundLight)
        .Field("zenith", &Daylight::zenith)
        .Field("horizon", &Daylight::horizon);
}

void Lighting::Describe(Type<Lighting>& type) {
    type.Field("daylight", &Lighting::daylight);
}

Daylight Lighting::Current() {
    return All().empty() ? Daylight() : All().back()->daylight;
}

}  // namespace engine
