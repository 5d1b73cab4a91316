#pragma once

#include "engine/scene/entity.h"

namespace engine {

/// One pulse of the phone's vibration motor.
class HapticClip final : public Asset {
public:
    static void Describe(Type<HapticClip>& type);

    float strength = 1;  ///< From 0 to 1.
    float seconds = 0.05f;
};

/// The phone's vibration motor.
class IHaptics {
public:
    virtual ~IHaptics() = default;

    virtual void SetEnabled(bool enabled) = 0;
    /// Scales the strength of what is played from now on.
    virtual void SetOutputLevel(float level) = 0;
    virtual void Play(const HapticClip& clip) = 0;
};

}  // namespace engine
