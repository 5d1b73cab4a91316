/*
 * Builds a behaviour tree for a fish when its component is created, and ticks it while the fish is
 * enabled. Each concrete brain fills the shared data with the fish and a distance, then assembles
 * its tree from the common strike, with or without the loop that makes it a chase. The brains
 * differ in what sets the fish off: a hit, something entering a box, or a target within a
 * distance. Two of them patrol until then.
 */
#include "ai/legacy/fish_data.h"
#include "ai/legacy/fish_nodes.h"
#include "sdk/utilities/quorvel_extensions.h"

namespace Tidewrack {

using namespace engine;

/// Decides for a fish, while that is enabled.
class FishBrain : public Component {
public:
    static void Describe(Type<FishBrain>& type) {
        type.Found("navMeshAgent", &FishBrain::navMeshAgent)
            .Found("fish", &FishBrain::fish)
            .Required("soldierSO", &FishBrain::soldierSO);
    }

protected:
    using Builder =
        BT::Builder<BT::PatrolBuilderExtensions, BT::TidewrackBuilderExtensions, BT::WaitForTriggerExtensions>;

    static constexpr float kNoticeDistance = 10;
    static constexpr float kAttackSqrRange = 4;

    // Has to run before a tree is built: `BuildStrike` calls `data.GetFish()` at once, and the
    // attack node takes its fish from `data.Owner()` in its constructor.
    void FillData(float maxDistance) {
        data.Fill(*fish, soldierSO, maxDistance);
        data.SetTriggerAttackSqrRange(kAttackSqrRange);
    }

    // clang-format off
    /// Runs after a valid target, and bites once someone is close.
    bt::Tree BuildStrike() {
        // The bite stands ahead of the seek in the selector, so a character in the detector's
        // range is attacked first, and otherwise the fish heads for its target. The validity check
        // comes before both.
        return Builder(GetObject())
            .RepeatingSequence()
                .IsTargetValid(data)
                .PrioritizeSelector()
                    .Sequence()
                        .HasCharacterInRange(data.GetFish().GetCharacterDetector())
                        .Tidewrack(data)
                    .End()
                    .Seek(data, *navMeshAgent, BT::kArrived, BT::kStopOnEnd)
            .Build();
    }
    // clang-format on

    bt::Tree BuildChase() { return Builder(GetObject()).RepeatUntilFailure().Splice(BuildStrike()).Build(); }

    Ref<NavMeshAgent> navMeshAgent;
    // Declared ahead of `behaviorTree`, so it is destroyed after it. The trigger node, for one,
    // keeps a plain reference to it.
    FishData data;

private:
    void OnCreate() override { behaviorTree = SetUpTree(); }
    virtual bt::Tree SetUpTree() = 0;
    // While the fish is disabled the tree is not ticked, so a running node gets no further until
    // the fish is enabled again.
    void Update() override {
        if (fish->IsEnabled()) behaviorTree.Tick();
    }

    Ref<Fish> fish;
    Ref<CharacterValueList> soldierSO;
    bt::Tree behaviorTree;
};

// clang-format off
/// Waits where it stands until it is hit.
class ChaseOnHitFishBrain final : public FishBrain {
    bt::Tree SetUpTree() override {
        FillData(kNoticeDistance);
        // Either a hit or a target within `kNoticeDistance` passes the inner selector, and only
        // then does the strike follow.
        return Builder(GetObject())
            .Sequence()
                .Selector()
                    .WasHit(data)
                    .IsWithinDistance(data)
                .End()
                .Splice(BuildStrike())
            .Build();
    }
};

/// Patrols until it is hit or something enters its box.
class ChaseWhenTriggeredFishBrain final : public FishBrain {
public:
    static void Describe(Type<ChaseWhenTriggeredFishBrain>& type) {
        type.Base<FishBrain>()
            .Required("patrolArea", &ChaseWhenTriggeredFishBrain::patrolArea)
            .Required("triggerCollider", &ChaseWhenTriggeredFishBrain::triggerCollider);
    }

private:
    bt::Tree SetUpTree() override {
        FillData(kNoticeDistance);
        const bt::Tree chase = BuildChase();
        // Both ways into the chase stand before the patrol, so they take priority over it. The hit
        // branch checks the target itself; the trigger branch leaves that to the check at the head
        // of the strike.
        return Builder(GetObject())
            .PrioritizeSelector()
                .Selector()
                    .Sequence()
                        .WasHit(data)
                        .IsTargetValid(data)
                        .Splice(chase)
                    .End()
                    .Sequence()
                        .WasTriggered(*triggerCollider, data)
                        .Splice(chase)
                    .End()
                .End()
                .Sequence()
                    .Patrol(*patrolArea, *navMeshAgent)
            .Build();
    }

    Ref<PatrolArea> patrolArea;
    Ref<BoxCollider> triggerCollider;
};

/// Patrols with pauses until it is hit or someone comes within its radius.
class PatrolAreaFishBrain final : public FishBrain {
public:
    static void Describe(Type<PatrolAreaFishBrain>& type) {
        type.Base<FishBrain>()
            .Required("patrolArea", &PatrolAreaFishBrain::patrolArea)
            .Field("waitBetweenPatrolDestination", &PatrolAreaFishBrain::waitBetweenPatrolDestination)
            .Field("radius", &PatrolAreaFishBrain::radius);
    }

private:
    bt::Tree SetUpTree() override {
        // The notice distance is this brain's own field here, not `kNoticeDistance`.
        FillData(radius);
        const bt::Tree chase = BuildChase();
        // The pause is an argument evaluated while the tree is being built. With limits of 1 and 3
        // it might come out as 2.2, and each pause of this fish then lasts 2.2 seconds.
        return Builder(GetObject())
            .PrioritizeSelector()
                .Selector()
                    .RepeatingSequence()
                        .FindClosestTarget(data)
                        .IsWithinDistance(data)
                        .IsTargetValid(data)
                        .Splice(chase)
                    .End()
                    .Sequence()
                        .WasHit(data)
                        .IsTargetValid(data)
                        .Splice(chase)
                    .End()
                .End()
                .Sequence()
                    .Patrol(*patrolArea, *navMeshAgent)
                    .WaitTime(QuorvelExtensions::Random(waitBetweenPatrolDestination))
            .Build();
    }

    Ref<PatrolArea> patrolArea;
    Vec2 waitBetweenPatrolDestination;  ///< The least and the most seconds; it draws once.
    float radius = 10;
};
// clang-format on

ENGINE_TYPE(ChaseOnHitFishBrain);
ENGINE_TYPE(ChaseWhenTriggeredFishBrain);
ENGINE_TYPE(PatrolAreaFishBrain);

}  // namespace Tidewrack
