#pragma once

#include <string_view>

#include "engine/behaviour/node.h"

namespace Tidewrack::BT {

/// A composite that remembers the child that last decided it, and ends that child when another does.
class PriorityComposite : public engine::bt::Composite {
protected:
    void Choose(int index);

private:
    void OnReset() final;

    int previousChildIndex = -1;
};

/// A selector that starts from its first child on every tick, so that an earlier child can cut a later one short.
class PrioritizeSelector final : public PriorityComposite {
    engine::bt::NodeStatus OnUpdate() override;
};

/// Runs all its children side by side until one finishes. A failure outweighs a success in the same tick.
class SelectorParallel final : public engine::bt::Composite {
public:
    static constexpr std::string_view kIconPath = "ROOT/Editor/Icons/Tasks/CompareArrows.png";

private:
    void OnEnd() override { EndChildren(); }
    engine::bt::NodeStatus OnUpdate() override;
};

/// A sequence that starts from its first child on every tick, so that its conditions go on guarding what follows.
class RepeatingSequence final : public engine::bt::Composite {
public:
    static constexpr std::string_view kIconPath = "ROOT/Editor/Icons/Tasks/RightArrow.png";

private:
    void OnEnd() override;
    engine::bt::NodeStatus OnUpdate() override;
    /// Ends the children from `first` to the furthest that the last tick reached.
    void EndFrom(int first);

    int lastMaxChildIndex = -1;
};

}  // namespace Tidewrack::BT

namespace Quorvel::Skitterden {

/// Lets its children run side by side, and start again when they fail, until one succeeds.
class PrioritizeSuccess final : public Tidewrack::BT::PriorityComposite {
    engine::bt::NodeStatus OnUpdate() override;
};

}  // namespace Quorvel::Skitterden
