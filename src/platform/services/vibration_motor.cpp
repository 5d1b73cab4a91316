/*
 * Plays clips as a plain rumble on SDL's first haptic device, and does nothing without one.
 */
#include "platform/services/vibration_motor.h"

#include <SDL.h>

#include "engine/math/scalar.h"

namespace platform {

VibrationMotor::VibrationMotor() : started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
    if (started && SDL_NumHaptics() > 0) motor = SDL_HapticOpen(0);
    if (motor) SDL_HapticRumbleInit(motor);
}

VibrationMotor::~VibrationMotor() {
    if (motor) SDL_HapticClose(motor);
    if (started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void VibrationMotor::Play(const engine::HapticClip& clip) {
    if (!enabled || !motor) return;
    // SDL wants milliseconds, so a clip of 0.25 seconds is played for 250.
    SDL_HapticRumblePlay(motor, clip.strength * outputLevel, engine::RoundToInt(clip.seconds * 1000));
}

}  // namespace platform
