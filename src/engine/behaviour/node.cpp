/*
 * Runs a leaf's hooks and a composite's bookkeeping around each tick: a leaf starts, updates and,
 * unless it continues, exits, while a composite lets OnUpdate tick its children and resets itself
 * once it finishes.
 */
#include "engine/behaviour/node.h"

#include <utility>

#include "engine/scene/object.h"

namespace engine::bt {

std::string Node::Path() const {
    return owner ? owner->Path() + ": " + name : name;
}

void Leaf::Begin() {
    if (!std::exchange(initialised, true)) OnInit();
    if (!std::exchange(running, true)) OnStart();
}

NodeStatus Leaf::Conclude(NodeStatus status) {
    if (status != NodeStatus::Continue) End();
    return status;
}

void Leaf::End() {
    // The flag is cleared before the hook, so a run exits only once even if OnExit calls End.
    if (std::exchange(running, false)) OnExit();
}

NodeStatus Action::Tick() {
    Begin();
    return Conclude(OnUpdate());
}

NodeStatus Condition::Tick() {
    Begin();
    return Conclude(OnUpdate() ? NodeStatus::Success : NodeStatus::Failure);
}

NodeStatus Composite::Tick() {
    const NodeStatus status = OnUpdate();
    if (status != NodeStatus::Continue) Reset();
    return status;
}

void Composite::End() {
    // Has to precede the reset, which loses the current child.
    OnEnd();
    Reset();
}

void Composite::OnEnd() {
    if (childIndex < ChildCount()) Child(childIndex).End();
}

void Composite::EndChildren() {
    for (const auto& child : children) child->End();
}

}  // namespace engine::bt
