#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

/// The frame loop's clocks, in seconds. Game code reads them through `Time`.
struct Clock {
    static constexpr float kLongestFrame = 0.1f;

    struct Factor {
        Owner owner;
        float value = 1;
    };

    void Advance(float realSeconds);
    float EffectiveScale() const;

    std::int64_t frame = 0;
    double now = 0;
    double unscaledNow = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float fixedStep = 0.02f;
    double fixedDebt = 0;  ///< Scaled time that the fixed steps have yet to cover.
    float scale = 1;
    std::vector<Factor> factors;
};

namespace Time {

std::int64_t Frame();
/// Scaled seconds since the start.
float Now();
/// This frame's scaled seconds; inside a fixed step, the step.
float Delta();
float UnscaledNow();
float UnscaledDelta();

float FixedStep();
void SetFixedStep(float seconds);

/// The game's own setting, which pausing stores and restores.
float Scale();
void SetScale(float scale);

/// Slows or stops time on top of `Scale` until it is cleared or its owner ends. Causes that come and go in any order
/// (slow motion, a lost connection) each hold a factor, so that none restores a value that another has left behind.
void SetFactor(Owner owner, float factor);
void ClearFactor(Owner owner);
/// `Scale` times every factor: how fast scaled time runs.
float EffectiveScale();

}  // namespace Time
}  // namespace engine
