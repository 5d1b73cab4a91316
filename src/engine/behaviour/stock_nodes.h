#pragma once

#include <functional>

#include "engine/behaviour/node.h"

namespace engine::bt {

/// Goes through its children until one fails, resuming at the one that was running.
class Sequence final : public Composite {
    NodeStatus OnUpdate() override;
};

/// Goes through its children until one succeeds, resuming at the one that was running.
class Selector : public Composite {
protected:
    NodeStatus OnUpdate() override;
};

/// A selector that shuffles its children for each run.
class SelectorRandom final : public Selector {
    void OnReset() override;
    NodeStatus OnUpdate() override;

    bool shuffled = false;
};

/// Ticks all its children until each has succeeded once, or any fails.
class Parallel final : public Composite {
    void OnEnd() override { EndChildren(); }
    void OnReset() override;
    NodeStatus OnUpdate() override;

    std::vector<bool> succeeded;
};

/// Gives a status of its choice for each way that its child can finish; `Continue` runs the child again.
class Remap final : public Decorator {
public:
    Remap(NodeStatus onSuccess, NodeStatus onFailure) : onSuccess(onSuccess), onFailure(onFailure) {}

private:
    NodeStatus OnUpdate() override;

    NodeStatus onSuccess;
    NodeStatus onFailure;
};

/// Succeeds once some scaled time has passed since its start.
class WaitTime final : public Action {
public:
    explicit WaitTime(float seconds) : seconds(seconds) {}

private:
    void OnStart() override;
    NodeStatus OnUpdate() override;

    float seconds;
    float startedAt = 0;
};

class FunctionAction final : public Action {
public:
    explicit FunctionAction(std::function<NodeStatus()> update) : update(std::move(update)) {}

private:
    NodeStatus OnUpdate() override { return update(); }

    std::function<NodeStatus()> update;
};

class FunctionCondition final : public Condition {
public:
    explicit FunctionCondition(std::function<bool()> test) : test(std::move(test)) {}

private:
    bool OnUpdate() override { return test(); }

    std::function<bool()> test;
};

/// Holds `chance` times out of `outOf`.
class RandomChance final : public Condition {
public:
    RandomChance(int chance, int outOf) : chance(chance), outOf(outOf) {}

private:
    bool OnUpdate() override;

    int chance;
    int outOf;
};

}  // namespace engine::bt
