#pragma once

#include "engine/behaviour/stock_nodes.h"
#include "engine/behaviour/tree.h"

namespace engine::bt {

/// Builds a tree as one chain of verbs. A composite's verb opens it, and `End` closes it:
///
///     tree = Builder<SeekVerb>(GetObject())
///         .Sequence("Hunt")
///             .WaitTime(1)
///             .Seek(data, agent)
///         .End()
///         .Build();
///
/// Further verbs come from the class templates that it is given:
///
///     template <class Builder>
///     struct SeekVerb {
///         Builder& Seek(ISeekData& data, NavMeshAgent& agent, std::string name = "Seek") {
///             return static_cast<Builder&>(*this).Add(name, std::make_shared<BT::Seek>(data, agent));
///         }
///     };
template <template <class> class... Verbs>
class Builder : public Verbs<Builder<Verbs...>>... {
public:
    explicit Builder(Object& owner) : assembly(owner) {}

    Builder& Add(std::string name, std::shared_ptr<Node> node) {
        assembly.Add(std::move(name), std::move(node));
        return *this;
    }
    /// Adds the very nodes of another tree, which then share their state with every other place they are in.
    Builder& Splice(const Tree& tree) {
        assembly.Splice(tree);
        return *this;
    }
    Builder& End() {
        assembly.Close();
        return *this;
    }
    Tree Build() { return assembly.Finish(); }

    Builder& Sequence(std::string name = "sequence") { return Make<bt::Sequence>(name); }
    Builder& Selector(std::string name = "selector") { return Make<bt::Selector>(name); }
    Builder& SelectorRandom(std::string name = "selector random") { return Make<bt::SelectorRandom>(name); }
    Builder& Parallel(std::string name = "parallel") { return Make<bt::Parallel>(name); }

    Builder& RepeatForever(std::string name = "repeat forever") { return Make<Remap>(name, Continue, Continue); }
    Builder& RepeatUntilSuccess(std::string name = "repeat until success") {
        return Make<Remap>(name, Success, Continue);
    }
    Builder& RepeatUntilFailure(std::string name = "repeat until failure") {
        return Make<Remap>(name, Continue, Success);
    }
    Builder& ReturnSuccess(std::string name = "return success") { return Make<Remap>(name, Success, Success); }

    Builder& WaitTime(std::string name, float seconds) { return Make<bt::WaitTime>(name, seconds); }
    Builder& WaitTime(float seconds) { return WaitTime("wait time", seconds); }
    Builder& RandomChance(int chance, int outOf) { return Make<bt::RandomChance>("random chance", chance, outOf); }
    Builder& Do(std::string name, std::function<NodeStatus()> update) { return Make<FunctionAction>(name, update); }
    Builder& Do(std::function<NodeStatus()> update) { return Do("action", update); }
    Builder& Condition(std::string name, std::function<bool()> test) { return Make<FunctionCondition>(name, test); }
    Builder& Condition(std::function<bool()> test) { return Condition("condition", test); }

private:
    using enum NodeStatus;

    template <class T, class... Args>
    Builder& Make(const std::string& name, const Args&... args) {
        return Add(name, std::make_shared<T>(args...));
    }

    Assembly assembly;
};

}  // namespace engine::bt
