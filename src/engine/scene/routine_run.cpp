/*
 * Drives a started routine from wait to wait. `Resume` continues the innermost frame, which calls
 * `Suspend` at its next wait, and `ResumeIfDue` tests that wait; so a first `Resume` has to come
 * before it.
 */
#include "engine/scene/routine_run.h"

#include "engine/core/fault.h"
#include "engine/core/statics.h"
#include "engine/core/time.h"

namespace engine {

RoutineRun::RoutineRun(Owner owner, Routine started)
    : owner(owner), routine(std::move(started)), waiting(routine.frame) {
    // The frames keep this address, so a run must not move once it is made.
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
    // A frame cannot be destroyed while it executes, so `Resume` calls this again once control is
    // back. Destroying the outermost frame takes the awaited ones with it.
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
