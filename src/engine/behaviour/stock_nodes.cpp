/*
 * Decides how the ready-made nodes tick their children or answer by themselves. The composites
 * keep their place, order or successes for as long as they return Continue, and lose them in
 * OnReset once the run is over. Sequence and Selector move on to the next child within the same
 * tick.
 */
#include "engine/behaviour/stock_nodes.h"

#include <utility>

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace engine::bt {

using enum NodeStatus;

NodeStatus Sequence::OnUpdate() {
    for (; childIndex < ChildCount(); ++childIndex) {
        if (const NodeStatus status = Child(childIndex).Tick(); status != Success) return status;
    }
    return Success;
}

NodeStatus Selector::OnUpdate() {
    for (; childIndex < ChildCount(); ++childIndex) {
        if (const NodeStatus status = Child(childIndex).Tick(); status != Failure) return status;
    }
    return Failure;
}

void SelectorRandom::OnReset() {
    shuffled = false;
    Selector::OnReset();
}

NodeStatus SelectorRandom::OnUpdate() {
    // Only at the start of a run, since a new order during one would leave childIndex on a
    // different child.
    if (!std::exchange(shuffled, true)) {
        for (int last = ChildCount() - 1; last > 0; --last) children[last].swap(children[Random::Range(0, last + 1)]);
    }
    return Selector::OnUpdate();
}

void Parallel::OnReset() {
    succeeded.clear();
}

NodeStatus Parallel::OnUpdate() {
    succeeded.resize(children.size());

    bool anyFailed = false;
    bool anyRunning = false;
    for (int i = 0; i < ChildCount(); ++i) {
        // Another tick would start a finished child afresh.
        if (succeeded[i]) continue;
        const NodeStatus status = Child(i).Tick();
        succeeded[i] = status == Success;
        anyFailed |= status == Failure;
        anyRunning |= status == Continue;
    }
    if (!anyFailed) return anyRunning ? Continue : Success;
    // Cuts short the children that still run, which the reset alone would not do.
    EndChildren();
    return Failure;
}

NodeStatus Remap::OnUpdate() {
    const NodeStatus status = Child(0).Tick();
    if (status == Continue) return Continue;
    // If this gives Continue, the child's run is over and its next tick starts a new one, so it
    // repeats at most once a tick.
    return status == Success ? onSuccess : onFailure;
}

void WaitTime::OnStart() {
    startedAt = Time::Now();
}

NodeStatus WaitTime::OnUpdate() {
    return Time::Now() - startedAt >= seconds ? Success : Continue;
}

bool RandomChance::OnUpdate() {
    return Random::Range(0, outOf) < chance;
}

}  // namespace engine::bt
