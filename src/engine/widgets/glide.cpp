/*
 * Gives widgets a clock that keeps going in a suspended world, by adding the seconds of suspended
 * steps to the unscaled time.
 */
#include "engine/widgets/glide.h"

#include "engine/core/time.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct WidgetClock : Tracked {
    WidgetClock() {
        World::Current().SuspendedStep.Add(this, [this](float seconds) { suspendedSeconds += seconds; });
    }

    // A double, since a long sum in a float would swallow small steps.
    double suspendedSeconds = 0;
};

}  // namespace

double WidgetTime() {
    return Static<Clock>().unscaledNow + Static<WidgetClock>().suspendedSeconds;
}

}  // namespace engine
