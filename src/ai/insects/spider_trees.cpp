// The behaviour trees of `Spider`, and the steps that only they take.

#include "ai/insects/chase_closest_target.h"
#include "ai/insects/interact_with_random_object.h"
#include "ai/insects/run_away.h"
#include "ai/insects/spider.h"
#include "ai/insects/spider_attack.h"
#include "ai/insects/spider_jump_to_side.h"
#include "engine/core/time.h"
#include "gameplay/flow/nav_mesh_utils.h"
#include "sdk/utilities/quorvel_extensions.h"

namespace Quorvel::Skitterden {

using namespace engine;
using namespace Tidewrack;
using enum bt::NodeStatus;
using BT::ContinueWhile;
using BT::SucceedIf;

namespace {

using SpiderBuilder = BT::Builder<ChaseClosestTargetBuilderExtensions, RunAwayBuilderExtensions,
                                  InteractWithRandomObjectBuilderExtensions, SpiderAttackBuilderExtensions,
                                  SpiderJumpToSideBuilderExtensions>;

// Squared metres.
constexpr float kArrived = 0.2f;
// Compared with a squared distance, so 0.1 ends a leg about 0.32 m short, while the 0.2 of
// `kArrived` is about 0.45 m.
constexpr float kPatrolArrived = 0.1f;
constexpr float kFlightArrived = 1;

constexpr bool kStopOnEnd = true;

// Seconds between the checks for a hop, and the chance of one at each.
constexpr float kIdleHopCheck = 3;
// One check in fifty passes on average, so an idle spider left undisturbed hops about every 150 s;
// the fleeing pair below passes one in ten, about every 3 s, plus the pause after each hop.
constexpr float kIdleHopChance = 0.02f;
constexpr float kFleeingHopCheck = 0.3f;
constexpr float kFleeingHopChance = 0.1f;

/// Metres from its target at which a mad spider ends its approach; drawn once for each spider.
const Vec2i kApproachDistance{6, 10};
/// A mad spider that moves aside stays within so many steps of `kStrayStep` metres of its target.
const Vec2i kStraySteps{3, 8};
// Multiplies a whole number drawn from `kStraySteps`, so a draw of 3 gives a radius of 9 m and a
// draw of 5 gives 15 m.
constexpr float kStrayStep = 3;

}  // namespace

// clang-format off
bt::Tree Spider::BuildHopping(float secondsToCheck, float chance) {
    // The loop has no result of its own, so a branch that runs beside it has to end the pair.
    // `chance` is captured by value because the condition is called long after this function has
    // returned. The second wait, after a hop, keeps two hops from following each other at once
    // when the checks are frequent.
    return SpiderBuilder(GetObject())
        .RepeatForever()
            .Sequence()
                .WaitTime("Wait before each check", secondsToCheck)
                .Condition("Check Random Jump", [=, this] { return Random::Value() < chance && !Body().IsInteracting(); })
                .Do([this] { Jump(); return Success; })
                .WaitTime("Wait for jump interval", 2)
            .End()
        .End()
        .Build();
}

// A spider that cannot jump gets a tree that just fails, so the result can be spliced without a
// test. `canJump` is read here once, while the tree is built; a later change does not reach these
// nodes, unlike the conditions in the other trees, which read it as they run.
bt::Tree Spider::BuildJumpTree() {
    return canJump ? BuildHopping(kIdleHopCheck, kIdleHopChance)
                   : SpiderBuilder(GetObject()).Condition([] { return false; }).Build();
}

// Walks from one random point to the next until a step fails. That happens when
// `MoveToRandomPosition` refuses, which hands control back to the parent tree to choose again.
bt::Tree Spider::BuildPatrolTree() {
    return SpiderBuilder(GetObject())
        .RepeatUntilFailure("Patrol")
            .Sequence()
                .Do("Random Position and Move", [this] { return SucceedIf(MoveToRandomPosition()); })
                .Do("Moving", [this] {
                    // `IsStopped` is asked only of an agent that is on the mesh. A stopped agent
                    // counts as having arrived, since its distance would no longer shrink and the
                    // step would wait for ever.
                    const bool stopped = navMeshAgent->IsOnNavMesh() && navMeshAgent->IsStopped();
                    return ContinueWhile(!stopped && SqrDistanceLeft(*navMeshAgent) >= kPatrolArrived);
                })
            .End()
        .End()
        .Build();
}

// The branches stand in order of urgency: leap at a person, flee after a hit, then use objects or
// patrol. The leap is rare, as each try waits a second and then passes one draw in 300, so a
// spider that is ready the whole time starts a chase about once in 300 s. `lastMadTime` is stamped
// beside the attack, at its start, so the attack's own length counts as time since then.
bt::Tree Spider::BuildNormalTree() {
    const bt::Tree jump = BuildJumpTree();
    return SpiderBuilder(GetObject())
        .PrioritizeSuccess()
            .Sequence("Crazy")
                .WaitTime(1)
                .Condition("Check mad", [this] { return IsReadyToLeap(); })
                .RandomChance(1, 300)
                .SelectorParallel()
                    .ChaseClosest(humanList, *navMeshAgent, kArrived, !kStopOnEnd, "Seek")
                    .RepeatUntilSuccess()
                        .HasCharacterInRange(*characterDetector)
                    .End()
                .End()
                .Parallel()
                    .Do([this] { lastMadTime = Time::Now(); return Success; })
                    .SpiderAttack(*characterDetector, *navMeshAgent, *Animator(), kArrived, kStopOnEnd)
                .End()
            .End()
            .PrioritizeSelector()
                .Sequence("Detected And Run")
                    .WasHit(data)
                    .SelectorParallel()
                        .Splice(BuildHopping(kFleeingHopCheck, kFleeingHopChance))
                        .RunAway(*aiPositionHandler, data, *navMeshAgent, kFlightArrived, kStopOnEnd, interactor)
                    .End()
                .End()
                .PrioritizeSuccess()
                    .SelectorParallel()
                        .Splice(jump)
                        .Sequence()
                            .WaitTime(1)
                            .RandomChance(1, 2)
                            .InteractWithRandomObject(GetObject(), *aiPositionHandler, *navMeshAgent, *interactor)
                        .End()
                    .End()
                    .SelectorParallel()
                        .Splice(jump)  // The same nodes, so each failure above restarts their wait: idle hops are rare.
                        .Splice(BuildPatrolTree())
                    .End()
                .End()
            .End()
        .End()
        .Build();
}

// The order matters. The spider first gets free of any object it uses; `ReturnSuccess` lets one
// that uses nothing go on as well. It then waits to be off an off-mesh link before the agent is
// switched on, and needs a valid target before `FindHead` reads it. The approach ends on arrival
// or on coming within the drawn distance, whichever is first. After that one of three moves is
// picked at random, and the conditions at the head of each branch rule out those that cannot be
// done now.
bt::Tree Spider::BuildCrazyTree() {
    return SpiderBuilder(GetObject())
        .Sequence()
            .ReturnSuccess()
                .Sequence()
                    .Condition([this] { return Body().IsInteracting(); })
                    // A ride refuses, and is sat out: it would snatch its rider back from anywhere at its end.
                    .Do([this] { if (Effector* used = Body().GetEffector()) used->Stop(); return Success; })
                    .Do([this] { return ContinueWhile(Body().IsInteracting()); })
                .End()
            .End()
            .Sequence()
                .Do("Wait for offmesh", [this] { return ContinueWhile(navMeshAgent->IsOnOffMeshLink()); })
            .End()
            .Do("Reset", [this] { navMeshAgent->SetEnabled(true); return Success; })
            .FindClosestTarget(data)
            .IsTargetValid(data)
            .Do("Find Head", [this] { return SucceedIf(FindHead()); })
            .SelectorParallel()
                .Seek(data, *navMeshAgent, kArrived, kStopOnEnd)
                .RepeatUntilSuccess()
                    .IsWithinDistance(data, GetTransform(), QuorvelExtensions::Random(kApproachDistance))
                .End()
            .End()
            .SelectorRandom()
                .Sequence("Attack")
                    .Condition([this] {
                        // The manager is tested again because the face may have gone during the
                        // approach since `FindHead` stored it. `IsFull` has to be asked before the
                        // next step, as taking a place on a full face throws.
                        return data.GetSpiderOnFaceManager() && !data.GetSpiderOnFaceManager()->IsFull() && canJump;
                    })
                    .Do("Keep Position", [this] {
                        // The place is held during the run so that other spiders cannot fill the
                        // face meanwhile, and is given back just before the attack. If an earlier
                        // run was cut short with a place still held, `Take` returns that one
                        // first.
                        data.PositionTransform().Take(*data.GetSpiderOnFaceManager());
                        return Success;
                    })
                    .Seek(data, *navMeshAgent, kArrived, kStopOnEnd)
                    .RepeatUntilSuccess()
                        .SelectorParallel()
                            .RepeatUntilSuccess()
                                .HasCharacterInRange(*characterDetector)
                            .End()
                            .Condition("Reached", [this] { return HasReachedDestination(); })
                        .End()
                    .End()
                    .Do("Release Position", [this] { data.PositionTransform().GiveBack(); return Success; })
                    .SpiderAttack(*characterDetector, *navMeshAgent, *Animator(), kArrived, kStopOnEnd)
                .End()
                .Sequence("Jump To Side")
                    .Condition("Is not on off mesh", [this] { return !navMeshAgent->IsOnOffMeshLink() && canJump; })
                    .JumpToSide(*navMeshAgent, *Animator(), data, data)
                .End()
                .Sequence("Move")
                    .IsTargetValid(data)
                    .Do("Move to random near target", [this] { MoveNearTarget(); return Success; })
                    .RepeatUntilSuccess()
                        .Condition("Wait", [this] { return !navMeshAgent->IsOnOffMeshLink() && HasReachedDestination(); })
                    .End()
                .End()
            .End()
        .End()
        .Build();
}
// clang-format on

bool Spider::MoveToRandomPosition() {
    // A false here fails the patrol's sequence and so ends its loop.
    if (Body().IsInteracting() || !navMeshAgent->IsOnNavMesh()) return false;
    // The patrol's moving step counts a stopped agent as arrived, so a stop left by an earlier
    // action would end this leg at once.
    navMeshAgent->SetStopped(false);
    navMeshAgent->SetDestination(aiPositionHandler->GetRandomPosition());
    return true;
}

// The animator's jump flag is part of the test so that a leap does not begin on top of a jump that
// is still playing.
bool Spider::IsReadyToLeap() const {
    return !IsMadInCooldown() && canJump && !Body().IsInteracting() && !Animator()->GetBool(SpiderParameter::kJump);
}

// Needs a target, which the tree has validated one step before. The result is stored even when it
// is null, so the manager of a former target cannot linger; a null then fails the tree's sequence.
bool Spider::FindHead() {
    data.SetSpiderOnFaceManager(data.Target()->AimedTransform().Get<SpiderOnFaceManager>());
    return data.GetSpiderOnFaceManager();
}

// The point lies anywhere inside the circle, not on its rim: with a draw of 4 the radius is 12 m,
// and a spread of (0.5, 0) puts the goal 6 m from the target along x. The raw point may be off the
// mesh, so the nearest point on it is used.
void Spider::MoveNearTarget() {
    const Vec3 spread = QuorvelExtensions::ToVectorXZ(Random::InsideUnitCircle());
    const float radius = kStrayStep * static_cast<float>(QuorvelExtensions::Random(kStraySteps));
    // The agent may come here switched off or stopped, and in either state it would not walk to
    // the new destination.
    navMeshAgent->SetEnabled(true);
    navMeshAgent->SetStopped(false);
    navMeshAgent->SetDestination(NavMeshUtils::ClosestOnNavMesh(data.Target()->Position() + spread * radius));
}

// While a path is still being worked out, the distance left may not yet belong to the new
// destination, and a spider that has just been sent off could seem to be there already.
bool Spider::HasReachedDestination() const {
    return !navMeshAgent->PathPending() && SqrDistanceLeft(*navMeshAgent) <= kArrived;
}

}  // namespace Quorvel::Skitterden
