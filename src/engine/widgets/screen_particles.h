#pragma once

#include "engine/render/particle_system.h"
#include "engine/widgets/graphic.h"

namespace engine {

/// Draws the particle systems at and below its object among the widgets. Their sizes and speeds are canvas units.
class ScreenParticles final : public Graphic {
public:
    void Play();
    void Paint(Painter& painter, const Rect& area) const override;

private:
    void OnCreate() override;

    std::vector<Ref<ParticleSystem>> systems;
    mutable std::vector<FlatVertex> vertices;
};

}  // namespace engine
