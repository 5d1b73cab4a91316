/*
 * Update eases the handle from one end to the other and swaps the ends after each leg, until
 * StopRunning holds it. GetValue reads the handle's real position and not the timer, so the result
 * matches what the player sees, moving or stopped.
 */
#include "ui/meta/force_bar.h"

#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/scene/describe.h"

namespace Tidewrack {

using namespace engine;

ENGINE_TYPE(ForceBar);

namespace {

constexpr float kSweepSeconds = 1.2f;

}  // namespace

void ForceBar::Describe(Type<ForceBar>& type) {
    type.Required("handle", &ForceBar::handle)
        .Required("MaxPosition", &ForceBar::maxPosition)
        .Required("MinPosition", &ForceBar::minPosition)
        .Field("values", &ForceBar::values)
        .Operation("StopRunning", &ForceBar::StopRunning);
}

void ForceBar::OnEnable() {
    KillTweens(handle);
    isGoingToMax = true;
    isStopRunning = false;
}

void ForceBar::Update() {
    if (isStopRunning) return;
    const float progress = Evaluate(Ease::InOutQuad, timePassed / kSweepSeconds);
    positionLocalX = isGoingToMax ? Mix(maxPosition, minPosition, progress) : Mix(minPosition, maxPosition, progress);
    PlaceHandle();
    timePassed += Time::Delta();
    if (timePassed <= kSweepSeconds) return;
    // Timer and direction change together: the new leg at progress 0 begins at the end where the
    // old one finished, so the handle doesn't jump.
    timePassed = 0;
    isGoingToMax = !isGoingToMax;
}

void ForceBar::StopRunning() {
    isStopRunning = true;
    KillTweens(handle);
    PlaceHandle();
}

int ForceBar::GetValue() const {
    const float count = values.size();
    const float segmentWidth = (maxPosition - minPosition) / count;
    // With ends at -250 and 250 and five values, a segment is 100 wide; x = 30 gives 280 / 100, so
    // index 2.
    float index = std::floor((handle->AnchoredPosition().x - minPosition) / segmentWidth);
    if (index == count) --index;  // The very end belongs to the last segment.
    return index >= 0 && index < count ? values[static_cast<int>(index)] : 1;
}

}  // namespace Tidewrack
