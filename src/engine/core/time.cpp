/*
 * Keeps one shared clock and moves it on frame by frame. Advance turns real seconds into an
 * unscaled and a scaled delta, and adds the scaled one both to the running time and to the debt of
 * the fixed steps. The Time functions read and tune that same Clock through Static.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/statics.h"

namespace engine {

namespace {

constexpr float kShortestFixedStep = 0.0001f;

}  // namespace

void Clock::Advance(float realSeconds) {
    // Only drops dead entries; EffectiveScale ignores them anyway until then.
    std::erase_if(factors, [](const Factor& factor) { return !factor.owner; });
    ++frame;
    // A frame of 0.5 s counts as 0.1 s, so at scale 0.5 the delta is 0.05.
    unscaledDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
    delta = unscaledDelta * EffectiveScale();
    unscaledNow += unscaledDelta;
    now += delta;
    fixedDebt += delta;
}

float Clock::EffectiveScale() const {
    float product = scale;
    for (const Factor& factor : factors) product *= factor.owner ? factor.value : 1;
    return product;
}

namespace Time {

std::int64_t Frame() {
    return Static<Clock>().frame;
}

float Now() {
    return static_cast<float>(Static<Clock>().now);
}

float Delta() {
    return Static<Clock>().delta;
}

float UnscaledNow() {
    return static_cast<float>(Static<Clock>().unscaledNow);
}

float UnscaledDelta() {
    return Static<Clock>().unscaledDelta;
}

float FixedStep() {
    return Static<Clock>().fixedStep;
}

void SetFixedStep(float seconds) {
    Static<Clock>().fixedStep = std::max(seconds, kShortestFixedStep);
}

float Scale() {
    return Static<Clock>().scale;
}

void SetScale(float scale) {
    Static<Clock>().scale = std::max(scale, 0.0f);
}

void SetFactor(Owner owner, float factor) {
    // Keeps one factor per owner, so setting it again replaces the old value instead of
    // multiplying with it.
    ClearFactor(owner);
    Static<Clock>().factors.push_back({owner, std::max(factor, 0.0f)});
}

void ClearFactor(Owner owner) {
    std::erase_if(Static<Clock>().factors, [&](const Clock::Factor& factor) { return factor.owner == owner; });
}

float EffectiveScale() {
    return Static<Clock>().EffectiveScale();
}

}  // namespace Time

}  // namespace engine
