/*
 * Assembles the pursuit and the hunter trees from shared nodes, leaving the attack itself to the
 * caller's two callbacks. A pursuit is meant to be passed to the hunter tree as its `hunt`, beside
 * an idle tree of the caller's.
 */
#include "ai/legacy/hunting_trees.h"

#include "engine/core/random.h"

namespace Tidewrack {

using namespace engine;

// clang-format off
bt::Tree BuildPursuit(BT::ISeekData& data, NavMeshAgent& agent, CharacterDetector& detector,
                      std::function<void()> attack, std::function<bool()> isAttacking) {
    // `attack` runs once and succeeds at once; the next node then waits for as long as
    // `isAttacking` returns true. So `attack` must have made it true by the time it is first
    // asked, or the wait ends immediately.
    return HunterBuilder(data.Owner().GetObject())
        .RepeatUntilFailure()
            .RepeatingSequence()
                .PrioritizeSelector()
                    .Sequence()
                        .HasCharacterInRange(detector)
                        .Sequence()
                            .Do("Attack", [attack] { attack(); return bt::NodeStatus::Success; })
                            .Do("Wait For Attack", [isAttacking] { return BT::ContinueWhile(isAttacking()); })
                        .End()
                    .End()
                    .RepeatingSequence()
                        .IsWithinDistance(data)
                        .Seek(data, agent, BT::kArrived, BT::kStopOnEnd)
        .Build();
}

bt::Tree BuildHunter(BT::ISeekData& data, BT::IWasHitData& hits, const bt::Tree& hunt, const bt::Tree& idle) {
    // Looking for the closest target comes first, a hit second, and idling is what remains when
    // neither leads to a hunt.
    return HunterBuilder(data.Owner().GetObject())
        .PrioritizeSelector()
            .RepeatingSequence()
                .FindClosestTarget(data)
                .IsWithinDistance(data)
                .IsTargetValid(data)
                .Splice(hunt)
            .End()
            .Sequence()
                .Selector()
                    .WasHit(hits)
                    .IsWithinDistance(data)
                .End()
                .IsTargetValid(data)
                .Splice(hunt)
            .End()
            .Splice(idle)
        .Build();
}
// clang-format on

float DrawPatrolPause() {
    constexpr float kLongestPause = 3;
    return Random::Range(0.0f, kLongestPause);
}

}  // namespace Tidewrack
