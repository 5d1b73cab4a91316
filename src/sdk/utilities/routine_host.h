#pragma once

#include "engine/scene/routine.h"

/// Runs routines for code that has no component of its own, or that has to outlive it, across scene loads too.
namespace Quorvel::RoutineHost {

engine::RoutineHandle StartRoutine(engine::Routine routine);
/// Also clears the handle.
void StopRoutine(engine::RoutineHandle& handle);

}  // namespace Quorvel::RoutineHost
