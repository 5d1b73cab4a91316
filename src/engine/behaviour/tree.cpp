/*
 * Builds behaviour trees and runs them. Assembly hangs each new node on the innermost open
 * composite, or makes it the top, and throws where it does not fit. Tree ticks the top node and,
 * when that finishes, ends whatever still runs below it.
 */
#include "engine/behaviour/tree.h"

#include <stdexcept>

#include "engine/scene/object.h"

namespace engine::bt {
namespace {

/// A composite ends only its current child, but some leave others running beside it.
void EndAll(Node& node) {
    const auto children = node.Children();
    for (const auto& child : children) EndAll(*child);
    if (children.empty()) {
        node.End();
    } else {
        node.Reset();
    }
}

}  // namespace

NodeStatus Tree::Tick() {
    if (!top) return NodeStatus::Failure;
    const NodeStatus status = top->Tick();
    if (status != NodeStatus::Continue) Reset();
    return status;
}

void Tree::Reset() {
    if (top) EndAll(*top);
}

Assembly::Assembly(Object& owner) : owner(owner) {}

void Assembly::Add(std::string name, std::shared_ptr<Node> node) {
    node->name = std::move(name);
    node->owner = owner;
    // Name and owner must be set by now, because the error in Attach uses the path. The node is
    // opened only afterwards, so that it lands in its parent and not in itself.
    Attach(node);
    if (auto* composite = dynamic_cast<Composite*>(node.get())) open.push_back(composite);
}

void Assembly::Splice(const Tree& other) {
    if (!other.top) throw std::logic_error(owner.Path() + ": an empty tree cannot be spliced");
    // The spliced top is not opened, so nodes added later do not land in the other tree.
    Attach(other.top);
}

void Assembly::Attach(std::shared_ptr<Node> node) {
    if (open.empty() ? tree.top != nullptr : !open.back()->HasRoom()) {
        throw std::logic_error(node->Path() + " is a second child where only one fits");
    }
    if (open.empty()) {
        tree.top = std::move(node);
    } else {
        open.back()->children.push_back(std::move(node));
    }
}

void Assembly::Close() {
    if (open.empty()) throw std::logic_error(owner.Path() + ": an End has nothing to close");
    // Remap, for one, ticks its first child without checking that there is one.
    if (open.back()->children.empty()) throw std::logic_error(open.back()->Path() + " has no children");
    open.pop_back();
}

Tree Assembly::Finish() {
    while (!open.empty()) Close();
    return tree;
}

}  // namespace engine::bt
