#pragma once

#include "engine/core/roster.h"
#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace engine {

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
