#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

/// One started routine, with the routines that it awaits inside it.
struct RoutineRun {
    RoutineRun(Owner owner, Routine routine);

    bool IsRunning() const { return !stopped; }
    void Resume();
    void ResumeIfDue(bool afterFixedStep);
    void Suspend(Routine::Frame innermost, const Wait& until);
    void Stop();

private:
    bool IsDue(bool afterFixedStep) const;

    Owner owner;
    Routine routine;
    Routine::Frame waiting;
    const Wait* wait = nullptr;  ///< Lives in the waiting frame.
    std::int64_t suspendedInFrame = 0;
    bool executing = false;
    bool stopped = false;
};

}  // namespace engine
