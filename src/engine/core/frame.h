#pragma once

#include <functional>

#include "engine/core/event.h"

namespace engine {

/// The places in a frame where the engine's systems run, in their order; `World::Step` shows what lies between them.
enum class Phase {
    Input,
    Physics,  ///< Once for each fixed step, after `FixedUpdate`.
    Tweens,
    Agents,
    Animators,
    Effects,  ///< After `LateUpdate`: particles, trails, visibility, sound.
    Layout,
    Draw,
    Save,
    Count,
};

/// A system is a `Static` that subscribes here in its constructor.
Event<>& During(Phase phase);

/// Runs `call` on the main thread at the start of the next frame, unless `owner` has ended by then. It may be called
/// from any thread with an `Owner` that was made on the main one.
void Post(Owner owner, std::function<void()> call);
void RunPosted();

}  // namespace engine
