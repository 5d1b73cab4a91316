#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class Object;
}

namespace engine::bt {

enum class NodeStatus { Success, Failure, Continue };

/// One node of a behaviour tree. A run of it lasts from a tick until one that does not give `Continue`, or until it
/// is ended; its next tick then starts afresh. It can own subscriptions and tweens.
class Node : public Tracked {
public:
    const std::string& Name() const { return name; }
    std::string Path() const override;
    /// The object that its tree was built on. Not known yet in a constructor.
    Object& OwnerObject() const { return *owner; }
    virtual std::span<const std::shared_ptr<Node>> Children() const { return {}; }

    virtual NodeStatus Tick() = 0;
    /// Cuts its run short. Harmless when it is not running.
    virtual void End() = 0;
    /// Forgets its run without any exit hook.
    virtual void Reset() = 0;

private:
    friend class Assembly;

    std::string name;
    Ref<Object> owner;
};

/// A node without children.
class Leaf : public Node {
public:
    void End() final;
    void Reset() final { running = false; }

protected:
    /// Runs the hooks that are due before an update.
    void Begin();
    /// Exits unless the status is `Continue`.
    NodeStatus Conclude(NodeStatus status);

    /// At its first tick ever.
    virtual void OnInit() {}
    /// At the first tick of each run.
    virtual void OnStart() {}
    /// When a run finishes or is ended.
    virtual void OnExit() {}

private:
    bool initialised = false;
    bool running = false;
};

/// A leaf that does something, which may take many ticks.
class Action : public Leaf {
public:
    NodeStatus Tick() final;

protected:
    virtual NodeStatus OnUpdate() = 0;
};

/// A leaf that answers at once: it succeeds if it holds, and fails if not.
class Condition : public Leaf {
public:
    NodeStatus Tick() final;

protected:
    virtual bool OnUpdate() = 0;
};

/// A node that decides which of its children to tick. It is reset whenever it finishes or is ended.
class Composite : public Node {
public:
    std::span<const std::shared_ptr<Node>> Children() const final { return children; }

    NodeStatus Tick() final;
    void End() final;
    void Reset() final { OnReset(); }

protected:
    /// Ends the current child.
    virtual void OnEnd();
    /// Goes back to the first child.
    virtual void OnReset() { childIndex = 0; }
    virtual NodeStatus OnUpdate() = 0;

    int ChildCount() const { return static_cast<int>(children.size()); }
    Node& Child(int index) const { return *children[index]; }
    void EndChildren();

    std::vector<std::shared_ptr<Node>> children;  ///< Shared, because a tree can be spliced into several places.
    int childIndex = 0;                           ///< The current child.

private:
    friend class Assembly;

    virtual bool HasRoom() const { return true; }
};

/// A composite of exactly one child.
class Decorator : public Composite {
private:
    bool HasRoom() const final { return children.empty(); }
};

}  // namespace engine::bt
