/*
 * Links routines to each other and to the run that resumes them, and builds the waits that they
 * suspend on.
 */
#include "engine/scene/routine.h"

#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/scene/routine_run.h"

namespace engine {

namespace {

/// Sixty frames of a sixtieth of a second have to count as one second.
constexpr double kRoundingSlack = 1e-6;

}  // namespace

// Returning the inner frame starts it at once. Its `caller` is where control goes when it
// finishes, and the shared `run` lets a wait at any depth reach the `RoutineRun`.
std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    frame.promise().run = caller.promise().run;
    frame.promise().caller = caller;
    return frame;
}

void Routine::await_resume() const {
    if (frame.promise().error) std::rethrow_exception(frame.promise().error);
}

void Wait::await_suspend(Routine::Frame frame) {
    frame.promise().run->Suspend(frame, *this);
}

Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, Static<Clock>().now + seconds - kRoundingSlack};
}

Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, Static<Clock>().unscaledNow + seconds - kRoundingSlack};
}

// The deadline has already passed; what holds the routine back is that `IsDue` refuses the frame
// it was suspended in.
Wait NextFrame() {
    return RealSeconds(0);
}

Wait NextFixedStep() {
    return {Wait::Kind::FixedStep, 0};
}

Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const auto held = run.lock();
    return held && held->IsRunning();
}

void RoutineHandle::Stop() {
    if (const auto held = run.lock()) held->Stop();
}

}  // namespace engine
