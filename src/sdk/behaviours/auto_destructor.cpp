/*
 * Takes objects away after a delay or once their particle effect stops. Each enabling starts a
 * coroutine that waits and then acts on the chosen method; the effect variant hooks the particle
 * system's stop event at creation instead.
 */
#include "sdk/behaviours/auto_destructor.h"

#include "engine/render/particle_system.h"
#include "engine/scene/describe.h"
#include "sdk/utilities/simple_pool.h"

namespace Quorvel {

ENGINE_TYPE(AutoDestructor);
ENGINE_TYPE(AutoDestructorFX);

void AutoDestructor::Describe(engine::Type<AutoDestructor>& type) {
    type.Field("timeDestroy", &AutoDestructor::timeDestroy).Field("destroyMethod", &AutoDestructor::destroyMethod);
}

engine::Routine AutoDestructor::RemoveLater() {
    co_await engine::Seconds(timeDestroy);
    // Read after the wait, so a method changed in the meantime still counts.
    switch (destroyMethod) {
        case DestroyMethod::Disable: GetObject().SetActive(false); break;
        case DestroyMethod::PutToPool: SimplePool::Despawn(GetObject()); break;
        case DestroyMethod::Destroy: engine::Destroy(GetObject()); break;
    }
}

void AutoDestructorFX::OnCreate() {
    Require<engine::ParticleSystem>().Stopped.Add(this, [this] { SimplePool::Despawn(GetObject()); });
}

}  // namespace Quorvel
