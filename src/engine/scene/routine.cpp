#include "engine/scene/routine.h"

#include "engine/core/fault.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"
#include "engine/scene/routine_run.h"

namespace engine {

namespace {

/// Sixty frames of a sixtieth of a second have to count as one second.
constexpr double kRoundingSlack = 1e-6;

}  // namespace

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

RoutineRun::RoutineRun(Owner owner, Routine started)
    : owner(owner), routine(std::move(started)), waiting(routine.frame) {
    waiting.promise().run = this;
}

void RoutineRun::Resume() {
    executing = true;
    waiting.resume();
    executing = false;
    if (routine.frame.done()) Guard(owner, [&] { routine.await_resume(); });
    if (routine.frame.done() || stopped) Stop();
}

void RoutineRun::ResumeIfDue(bool afterFixedStep) {
    try {
        if (stopped || !IsDue(afterFixedStep)) return;
    } catch (...) {
        ReportFault(owner);
        Stop();
    }
    if (!stopped) Resume();
}

void RoutineRun::Suspend(Routine::Frame innermost, const Wait& until) {
    waiting = innermost;
    wait = &until;
    suspendedInFrame = Time::Frame();
}

void RoutineRun::Stop() {
    stopped = true;
    if (!executing) routine = {};
}

bool RoutineRun::IsDue(bool afterFixedStep) const {
    if (afterFixedStep || wait->kind == Wait::Kind::FixedStep) {
        return afterFixedStep && wait->kind == Wait::Kind::FixedStep;
    }
    const Clock& clock = Static<Clock>();
    if (clock.frame == suspendedInFrame) return false;
    if (wait->kind == Wait::Kind::Condition) return wait->condition();
    return (wait->kind == Wait::Kind::Seconds ? clock.now : clock.unscaledNow) >= wait->deadline;
}

}  // namespace engine
