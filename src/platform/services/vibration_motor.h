#pragma once

#include "engine/services/haptics.h"

struct _SDL_Haptic;

namespace platform {

/// The device's first motor. Most desktops have none, and then nothing is felt.
class VibrationMotor final : public engine::IHaptics {
public:
    VibrationMotor();
    VibrationMotor(const VibrationMotor&) = delete;
    VibrationMotor& operator=(const VibrationMotor&) = delete;
    ~VibrationMotor() override;

    void SetEnabled(bool value) override { enabled = value; }
    void SetOutputLevel(float level) override { outputLevel = level; }
    void Play(const engine::HapticClip& clip) override;

private:
    bool started;
    _SDL_Haptic* motor = nullptr;
    bool enabled = true;
    float outputLevel = 1;
};

}  // namespace platform
