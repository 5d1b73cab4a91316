/*
 * Starts every routine on one hidden component, made at the first request and kept across scenes.
 * The host is held by a reference that turns null with its object, so a later start makes another.
 */
#include "sdk/utilities/routine_host.h"

#include "engine/core/statics.h"
#include "engine/scene/object.h"

namespace Quorvel::RoutineHost {

using namespace engine;

namespace {

class Behaviour final : public Component {};

}  // namespace

RoutineHandle StartRoutine(Routine routine) {
    Ref<Behaviour>& host = Static<Ref<Behaviour>>();
    if (!host) {
        Object& object = Object::Create("RoutineHost");
        object.KeepAcrossScenes();
        host = object.Add<Behaviour>();
    }
    return host->Run(std::move(routine));
}

void StopRoutine(RoutineHandle& handle) {
    std::exchange(handle, {}).Stop();
}

}  // namespace Quorvel::RoutineHost
