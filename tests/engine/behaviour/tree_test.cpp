/*
 * Checks behaviour trees by reading what their leaves did, tick by tick, as one string. New()
 * gives a builder with an extra Script verb, whose leaves write to the text in Static<Trace>().
 * Run clears that text, ticks the tree and adds a mark after each tick: + for success, - for
 * failure, . for still running. A leaf left open across a mark was resumed, as in "(bC. S)+",
 * where b starts in one tick and finishes in the next.
 */
#include "engine/behaviour/builder.h"
#include "engine/core/time.h"
#include "support/world_test.h"

namespace engine::bt {
namespace {

using enum NodeStatus;

/// Answers each tick with the next letter of its script (S, F or C), and writes "(name" at a start, the letter at an
/// update and ")" at an exit.
class Scripted final : public Action {
public:
    Scripted(std::string& trace, std::string script) : trace(trace), script(std::move(script)) {}

private:
    void OnStart() override { trace += '(' + Name(); }
    void OnExit() override { trace += ')'; }
    NodeStatus OnUpdate() override {
        // The position is not set back at a start, so a script runs on across restarts and wraps
        // at its end: "FS" answers F, S, F over three ticks. The script must not be empty, as its
        // size is the divisor.
        trace += script[ticks++ % script.size()];
        return trace.back() == 'S' ? Success : trace.back() == 'F' ? Failure : Continue;
    }

    std::string& trace;
    std::string script;
    std::size_t ticks = 0;
};

struct Trace {
    std::string text;
};

template <class Builder>
struct ScriptVerb {
    Builder& Script(std::string name, std::string script) {
        return static_cast<Builder&>(*this).Add(name, std::make_shared<Scripted>(Static<Trace>().text, script));
    }
};

class TreeTest : public test::WorldTest {
protected:
    Builder<ScriptVerb> New() { return Builder<ScriptVerb>(owner); }

    /// What the leaves wrote in each tick, then the tree's status.
    static std::string Run(Tree tree, int ticks) {
        // Assigning to the text, not replacing the object, keeps the references valid that the
        // leaves took when the tree was built.
        std::string& trace = Static<Trace>().text = "";
        for (int i = 0; i < ticks; ++i) {
            const NodeStatus status = tree.Tick();
            trace += status == Success ? "+ " : status == Failure ? "- " : ". ";
        }
        return trace;
    }

    Object& owner = Build("{}");
};

TEST_F(TreeTest, CompositesResumeFinishAndStartAfresh) {
    EXPECT_EQ(Run(New().Sequence().Script("a", "S").Script("b", "CSF").Build(), 3), "(aS)(bC. S)+ (aS)(bF)- ");
    EXPECT_EQ(Run(New().Selector().Script("a", "F").Script("b", "CSF").Build(), 3), "(aF)(bC. S)+ (aF)(bF)- ");
    EXPECT_EQ(Run(New().Parallel().Script("a", "SF").Script("b", "CSC").Build(), 3), "(aS)(bC. S)+ (aF)(bC)- ");
    EXPECT_EQ(Run(New().RepeatForever().Sequence().Script("a", "S").Script("b", "FS").Build(), 3),
              "(aS)(bF). (aS)(bS). (aS)(bF). ");
}

TEST_F(TreeTest, DecoratorsRemapHowTheirChildFinishes) {
    EXPECT_EQ(Run(New().RepeatUntilSuccess().Script("a", "FCS").Build(), 3), "(aF). (aC. S)+ ");
    EXPECT_EQ(Run(New().RepeatUntilFailure().Script("a", "SCF").Build(), 3), "(aS). (aC. F)+ ");
    EXPECT_EQ(Run(New().ReturnSuccess().Script("a", "CFS").Build(), 3), "(aC. F)+ (aS)+ ");
}

TEST_F(TreeTest, AFinishedTreeEndsWhatACompositeLeftRunning) {
    struct Careless final : Composite {
        // The comma ticks both children but returns child 0's status, so the composite succeeds
        // while the sequence is still running c. The last ")" of "(bS)(cC(aS))+" is c being ended.
        NodeStatus OnUpdate() override { return Child(1).Tick(), Child(0).Tick(); }
    };
    // clang-format off
    const Tree tree = New()
        .Add("careless", std::make_shared<Careless>())
            .Script("a", "S")
            .Sequence()
                .Script("b", "S")
                .Script("c", "C")
            .End()
        .End()
        .Build();
    // clang-format on
    EXPECT_EQ(Run(tree, 2), "(bS)(cC(aS))+ (bS)(cC(aS))+ ");
}

TEST_F(TreeTest, ASplicedTreeSharesItsStateBetweenItsPlaces) {
    const Tree shared = New().Script("a", "CS").Build();
    // Both places tick the same leaf: the first gets C and the second S within a single tick, and
    // the parallel goes on because of the first.
    EXPECT_EQ(Run(New().Parallel().Splice(shared).Splice(shared).Build(), 1), "(aCS). ");
}

TEST_F(TreeTest, AWaitCountsScaledTimeFromItsStart) {
    Tree tree = New().WaitTime(1).Build();
    Time::SetScale(0.5f);
    for (int run = 0; run < 2; ++run) {
        // At half speed one scaled second takes two unscaled ones: not done after 1.9, done within
        // the next 0.2. The second run shows that the count starts over.
        EXPECT_FALSE(RunUntil([&] { return tree.Tick() == Success; }, 1.9f));
        EXPECT_TRUE(RunUntil([&] { return tree.Tick() == Success; }, 0.2f));
    }
}

TEST_F(TreeTest, ChanceIsFairAndARandomSelectorKeepsItsChoiceForARun) {
    EXPECT_NEAR(std::ranges::count(Run(New().RandomChance(1, 4).Build(), 2000), '+'), 500, 70);
    const std::string trace = Run(New().SelectorRandom().Script("a", "CS").Script("b", "CS").Build(), 2000);
    // A run takes two ticks, C then S, whichever leaf is chosen, so 2000 ticks finish 1000 runs.
    // The letter a is written only at a start and so counts the runs that chose that leaf.
    EXPECT_EQ(std::ranges::count(trace, '+'), 1000);
    EXPECT_NEAR(std::ranges::count(trace, 'a'), 500, 70);
}

TEST_F(TreeTest, AShapeThatCannotWorkIsRefused) {
    EXPECT_THROW(New().RepeatForever().WaitTime(1).WaitTime(2), std::logic_error);
    EXPECT_THROW(New().WaitTime(1).WaitTime(2), std::logic_error);
    EXPECT_THROW(New().Sequence().Build(), std::logic_error);
    EXPECT_THROW(New().WaitTime(1).End(), std::logic_error);
}

}  // namespace
}  // namespace engine::bt
