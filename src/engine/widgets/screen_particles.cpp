/*
 * Draws particle systems as part of the widgets. `OnCreate` collects the systems once, inactive
 * ones too, so one that is added below later is not picked up. `Paint` replaces the brush's
 * transform but leaves its tint and clip in force.
 */
#include "engine/widgets/screen_particles.h"

#include "engine/scene/describe.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/painter.h"

namespace engine {

ENGINE_TYPE(ScreenParticles);

void ScreenParticles::OnCreate() {
    for (ParticleSystem* system : GetAllInChildren<ParticleSystem>(Inactive::Include)) {
        system->ShowOnlyOnScreen();
        systems.push_back(system);
    }
}

void ScreenParticles::Play() {
    for (const Ref<ParticleSystem>& system : systems) {
        if (system) system->Play();
    }
}

void ScreenParticles::Paint(Painter& painter, const Rect&) const {
    // Particles come in world space.
    painter.brush.toOutput = Compose({}, Quat(), Vec3(PixelsPerUnit()));
    for (const Ref<ParticleSystem>& system : systems) {
        if (!system) continue;
        // One buffer serves all the systems and later frames, so its memory is reused; without
        // clearing, each system would draw the earlier ones again.
        vertices.clear();
        system->AppendTo(vertices);
        painter.Triangles(vertices, ParticleSheet(), system->IsAdditive());
    }
}

}  // namespace engine
