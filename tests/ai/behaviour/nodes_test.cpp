/*
 * Tests behaviour-tree nodes: composites with scripted children, and conditions and tasks with a
 * spider and a player. The scripted leaves write their ticks and interruptions to one shared
 * string, so a composite's behaviour can be compared as text. The other tests build small trees
 * over shared data and tick them by hand while they move, hit or destroy the characters.
 */
#include "ai/behaviour/builder.h"
#include "support/insect_test.h"

namespace test {
namespace {

using namespace engine;
using namespace Tidewrack::BT;
using enum bt::NodeStatus;

/// Gives the statuses of its script in turn ("S", "F", "C"), and writes its name to the trace: small for a tick, and
/// as a capital when it is cut short.
class Scripted final : public bt::Action {
public:
    Scripted(std::string script, std::string& trace) : script(std::move(script)), trace(trace) {}

private:
    bt::NodeStatus OnUpdate() override {
        trace += Name();
        // The position in "SFC" is taken as the status value, so S is 0, F is 1 and C is 2.
        // Ticking beyond the script's end throws from at().
        last = static_cast<bt::NodeStatus>(std::string_view("SFC").find(script.at(ticks++)));
        return last;
    }
    void OnExit() override {
        // A leaf that was not cut short has a last status other than Continue, and leaves no
        // capital.
        if (last == Continue) trace += static_cast<char>(std::toupper(Name()[0]));
    }

    std::string script;
    std::string& trace;
    int ticks = 0;
    bt::NodeStatus last = Success;
};

class Nodes : public InsectTest {
protected:
    struct Data : ISeekData, IWasHitData, IRangedData {};

    Nodes() {
        BuildFloor(R"(, {"position": [10, 1, 5], "BoxCollider": {"size": [2, 4, 1]}})");
        owner = SpawnSpider({0, 0, -8});
        // With its own component off, the spider is left to the trees that a test ticks.
        owner->SetEnabled(false);
        data.SetOwner(owner);
        data.SetCharacterHealth(&owner->GetCharacterHealth());
        data.SetTargets(&Load<CharacterValueList>("lists/soldiers"));
    }

    Builder<> Begin() { return Builder<>(owner->GetObject()); }

    Ref<Spider> owner;
    Data data;
};

TEST_F(Nodes, CompositesTickAndEndTheirChildrenAsPromised) {
    struct Case {
        std::function<void(Builder<>&)> open;
        std::vector<std::string> scripts;
        std::string trace;  ///< With the composite's status after each tick, as 0, 1 or 2.
    };
    // In the first row's second tick, a still continues when b succeeds, and the trace has no
    // capital A, so a is left running. In the third row's second tick, a fails and b succeeds; the
    // result is 1, so the first finished child in list order decides, and the running c is cut
    // short.
    const Case cases[] = {
        {[](auto& b) { b.PrioritizeSuccess(); }, {"CCF", "FSF"}, "ab2 ab0 ab1 "},
        {[](auto& b) { b.PrioritizeSelector(); }, {"FCS", "F", "C"}, "abc2 aC2 a0 "},
        {[](auto& b) { b.SelectorParallel(); }, {"CFC", "CSS", "CCC"}, "abc2 abcC1 abcAC0 "},
        {[](auto& b) { b.RepeatingSequence(); }, {"SFS", "CS"}, "ab2 aB1 ab0 "},
    };
    for (const Case& each : cases) {
        std::string trace;
        auto builder = Begin();
        each.open(builder);
        for (char name = 'a'; const std::string& script : each.scripts) {
            builder.Add({name++}, std::make_shared<Scripted>(script, trace));
        }
        const bt::Tree tree = builder.Build();
        // Not through the tree, whose reset would end what the composite leaves running.
        auto& composite = const_cast<bt::Node&>(*tree.Top());
        for (int tick = 0; tick < 3; ++tick) trace += Format("{} ", static_cast<int>(composite.Tick()));
        EXPECT_EQ(trace, each.trace);
    }
}

TEST_F(Nodes, SeekArrivesByASquaredDistanceAndFailsOnceTheTargetIsDestroyed) {
    bt::Tree hunt = Begin().Sequence().FindClosestTarget(data).Seek(data, *owner->GetNavMeshAgent(), 4, true).Build();
    ASSERT_TRUE(RunUntil([&] { return hunt.Tick() == Success; }));
    // Seek was given 4, the square of the distance at which it arrives, hence 2.
    EXPECT_NEAR(Distance(PlaceOf(*owner), PlaceOf(*player)), 2, 0.1f);
    EXPECT_TRUE(owner->GetNavMeshAgent()->IsStopped());

    // Back at its starting place the spider has a way to go again, so the hunt's next tick is
    // Continue.
    owner->GetNavMeshAgent()->Warp({0, 0, -8});
    bt::Tree near = Begin().IsWithinDistance(data, owner->GetTransform(), 9).Build();
    bt::Tree valid = Begin().IsTargetValid(data).Build();
    EXPECT_EQ((std::array{hunt.Tick(), near.Tick(), valid.Tick()}), (std::array{Continue, Success, Success}));
    // Destroyed at once, so that the ticks on the next line already find the target gone.
    DestroyNow(player->GetObject());
    EXPECT_EQ((std::array{hunt.Tick(), near.Tick(), valid.Tick()}), (std::array{Failure, Failure, Failure}));
}

TEST_F(Nodes, WasHitHoldsOnceForABurstAndTargetsTheShooter) {
    bt::Tree tree = Begin().WasHit(data).Build();
    // Both hits land before the first tick, which uses them up together; the second tick therefore
    // fails.
    Hit(*owner, 1);
    Hit(*owner, 1);
    EXPECT_EQ(data.Target(), &player->GetCharacterHealth());
    EXPECT_EQ(tree.Tick(), Success);
    EXPECT_EQ(tree.Tick(), Failure);
}

TEST_F(Nodes, SightNeedsRangeAngleAndAFreeLine) {
    data.SetAimTransform(&owner->HeadTransform());
    data.SetFieldOfView(120);
    data.SetViewDistance(18);
    bt::Tree tree = Begin().CanSeeTarget(data, data).Build();
    // The spider stands at z = -8 and sees 60 degrees to either side. The places are 17 ahead; the
    // same but 30 up, which shows that height does not count; 19 ahead and so beyond 18; about 66
    // degrees off; and 17.9 away at 38 degrees, but behind the box at (10, 1, 5).
    const std::pair<Vec3, bt::NodeStatus> cases[] = {
        {{0, 0, 9}, Success},  {{0, 30, 9}, Success},       {{0, 0, 11}, Failure},
        {{9, 0, -4}, Failure}, {{10.9f, 0, 6.2f}, Failure},
    };
    for (const auto& [place, expected] : cases) {
        player->GetTransform().SetPosition(place);
        EXPECT_EQ(tree.Tick(), expected) << place.x << ' ' << place.y << ' ' << place.z;
    }
}

}  // namespace
}  // namespace test
