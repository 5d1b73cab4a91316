/*
 * Decides how a tick passes to several children and when those left behind are ended. The priority
 * composites tick from the first child on and use Choose to end a child that has lost its place.
 * SelectorParallel ticks all its children, while RepeatingSequence remembers how far the last tick
 * got, so that it can end what it no longer reaches.
 */
#include "ai/behaviour/composites.h"

using engine::bt::NodeStatus;
using enum NodeStatus;

namespace Tidewrack::BT {

void PriorityComposite::Choose(int index) {
    childIndex = index;
    // The old child ends after the new one has ticked. If child 2 was running and child 0 now
    // succeeds, child 2 is ended and 0 is remembered.
    if (previousChildIndex >= 0 && previousChildIndex != index) Child(previousChildIndex).End();
    previousChildIndex = index;
}

void PriorityComposite::OnReset() {
    previousChildIndex = -1;
    Composite::OnReset();
}

NodeStatus PrioritizeSelector::OnUpdate() {
    for (int i = 0; i < ChildCount(); ++i) {
        if (const NodeStatus status = Child(i).Tick(); status != Failure) {
            Choose(i);
            return status;
        }
    }
    return Failure;
}

// Any child's result ends the run, so there is none to remember from one tick to the next.
NodeStatus SelectorParallel::OnUpdate() {
    bool anyFailed = false;
    bool anySucceeded = false;
    // There is no early exit, so the order of the children cannot hide a failure behind a success.
    for (const auto& child : children) {
        const NodeStatus childStatus = child->Tick();
        anyFailed |= childStatus == Failure;
        anySucceeded |= childStatus == Success;
    }
    if (!anyFailed && !anySucceeded) return Continue;
    EndChildren();
    return anyFailed ? Failure : Success;
}

NodeStatus RepeatingSequence::OnUpdate() {
    for (int i = 0; i < ChildCount(); ++i) {
        if (const NodeStatus status = Child(i).Tick(); status != Success) {
            // Must come before `lastMaxChildIndex` changes. If the last tick reached child 2 and
            // child 0 now fails, this ends 1 and 2.
            EndFrom(i + 1);
            lastMaxChildIndex = i;
            return status;
        }
    }
    lastMaxChildIndex = ChildCount() - 1;
    return Success;
}

void RepeatingSequence::OnEnd() {
    EndFrom(0);
    lastMaxChildIndex = -1;
}

void RepeatingSequence::EndFrom(int first) {
    for (int i = first; i <= lastMaxChildIndex; ++i) Child(i).End();
}

}  // namespace Tidewrack::BT

namespace Quorvel::Skitterden {

NodeStatus PrioritizeSuccess::OnUpdate() {
    bool anyRunning = false;
    for (int i = 0; i < ChildCount(); ++i) {
        switch (Child(i).Tick()) {
            case Success: Choose(i); return Success;
            case Failure: Child(i).Reset(); break;
            case Continue: anyRunning = true; break;
        }
    }
    // Failure needs all the children to fail in the same tick, or no children at all.
    return anyRunning ? Continue : Failure;
}

}  // namespace Quorvel::Skitterden
