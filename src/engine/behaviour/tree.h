#pragma once

#include "engine/behaviour/node.h"

namespace engine::bt {

/// A finished behaviour tree; `Builder` makes one. Copies share their nodes, and a default one does nothing but fail.
class Tree {
public:
    Tree() = default;

    /// Once a frame. When the top node finishes, the tree is reset.
    NodeStatus Tick();
    /// Ends every running node, so that the next tick starts from the top.
    void Reset();

    /// The top node, or null.
    const Node* Top() const { return top.get(); }

private:
    friend class Assembly;

    std::shared_ptr<Node> top;
};

/// A tree under construction. It throws `std::logic_error` for a shape that cannot work.
class Assembly {
public:
    explicit Assembly(Object& owner);

    /// Adds the node to the open composite. If it is a composite itself, it is then the open one.
    void Add(std::string name, std::shared_ptr<Node> node);
    void Splice(const Tree& other);
    void Close();
    /// Closes whatever is still open.
    Tree Finish();

private:
    void Attach(std::shared_ptr<Node> node);

    Object& owner;
    Tree tree;
    std::vector<Composite*> open;
};

}  // namespace engine::bt
