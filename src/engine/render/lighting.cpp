/*
 * Describes the daylight settings by name and picks the set in force from the roster of enabled
 * `Lighting` components.
 */
#include "engine/render/lighting.h"

#include "engine/scene/describe.h"

namespace engine {

ENGINE_TYPE(Lighting);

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

// With several enabled, the one at the back of the roster wins outright, without blending; with
// none, the defaults in `Daylight` apply.
Daylight Lighting::Current() {
    return All().empty() ? Daylight() : All().back()->daylight;
}

}  // namespace engine
