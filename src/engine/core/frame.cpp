/*
 * Holds one event for each phase of a frame and a locked queue of calls that `Post` fills and
 * `RunPosted` empties.
 */
#include "engine/core/frame.h"

#include <mutex>
#include <utility>

#include "engine/core/fault.h"
#include "engine/core/statics.h"

namespace engine {

namespace {

struct Phases {
    Event<> events[static_cast<int>(Phase::Count)];
};

struct Mailbox {
    std::mutex mutex;
    std::vector<std::pair<Owner, std::function<void()>>> calls;
};

}  // namespace

Event<>& During(Phase phase) {
    return Static<Phases>().events[static_cast<int>(phase)];
}

void Post(Owner owner, std::function<void()> call) {
    Mailbox& mailbox = Static<Mailbox>();
    const std::scoped_lock lock(mailbox.mutex);
    mailbox.calls.emplace_back(owner, std::move(call));
}

void RunPosted() {
    Mailbox& mailbox = Static<Mailbox>();
    std::unique_lock lock(mailbox.mutex);
    // Takes the whole queue and unlocks before running it, so a call may itself `Post` without a
    // deadlock; what it posts waits for the next `RunPosted`.
    const auto due = std::exchange(mailbox.calls, {});
    lock.unlock();
    for (const auto& [owner, call] : due) {
        if (!owner.WasDestroyed()) Guard(owner, call);
    }
}

}  // namespace engine
