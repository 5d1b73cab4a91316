#pragma once

#include "engine/render/particle_system.h"

namespace Tidewrack {

/// Particles among the widgets that emit for a set time. Its object has the `ScreenParticles` that draws them.
class TimedFX final : public engine::Component {
public:
    static void Describe(engine::Type<TimedFX>& type);

    void Play();

private:
    void OnEnable() override;
    void Update() override;

    engine::Ref<engine::ParticleSystem> fx;
    float time = 1;  ///< Seconds of scaled time.

    float timeStart = 0;
};

}  // namespace Tidewrack
