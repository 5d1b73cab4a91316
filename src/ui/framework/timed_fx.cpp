/*
 * Plays a particle system together with the `ScreenParticles` on its object, and stops the system
 * once `time` seconds have passed since the last `Play`.
 */
#include "ui/framework/timed_fx.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "engine/widgets/screen_particles.h"

namespace Tidewrack {

ENGINE_TYPE(TimedFX);

void TimedFX::Describe(engine::Type<TimedFX>& type) {
    type.Found("fx", &TimedFX::fx, engine::Where::Children)
        .Field("time", &TimedFX::time)
        .Operation("Play", &TimedFX::Play);
}

void TimedFX::Play() {
    fx->Play();
    Require<engine::ScreenParticles>().Play();
    timeStart = engine::Time::Now();
}

void TimedFX::OnEnable() {
    // Goes through `Play` even for a system that starts by itself, because that is what stamps
    // `timeStart`.
    if (fx->PlaysOnCreate()) Play();
}

void TimedFX::Update() {
    if (engine::Time::Now() - timeStart >= time) fx->Stop();
}

}  // namespace Tidewrack
