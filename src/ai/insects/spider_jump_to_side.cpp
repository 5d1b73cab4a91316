/*
 * Takes a spider through the air past the side of its target. Plan sets the peak and the landing
 * point, OnStart turns the spider and waits for the take-off, and OnUpdate reports how the flight
 * stands. `isJumping` carries the result between them: unset without a jump, true from the start
 * until the pause after landing is over, then false. The agent is off meanwhile, because tweens
 * move the transform.
 */
#include "ai/insects/spider_jump_to_side.h"

#include "engine/motion/transform_tweens.h"
#include "gameplay/flow/nav_mesh_utils.h"
#include "sdk/utilities/quorvel_extensions.h"

namespace Quorvel::Skitterden {

using namespace engine;
using namespace Tidewrack;
using namespace SpiderParameter;
using bt::NodeStatus;

namespace {

constexpr float kNarrowestPass = 0.5f;
constexpr float kPeakBelowFace = 0.5f;
constexpr float kTurnSeconds = 0.15f;
constexpr float kFlightSeconds = 0.75f;
constexpr float kFallingFrom = 0.6f;  ///< Of the flight.
constexpr float kLevellingDelay = 0.5f;
constexpr float kLevellingSeconds = 0.25f;
constexpr float kLandingPause = 0.3f;  ///< Real seconds.

}  // namespace

SpiderJumpToSide::SpiderJumpToSide(NavMeshAgent& navMeshAgent, Animator& animator, const BT::ITargetData& targetData,
                                   const ISpiderOnFaceData& spiderOnFaceData)
    : transform(navMeshAgent.GetTransform()),
      navMeshAgent(navMeshAgent),
      animator(animator),
      targetData(targetData),
      spiderOnFaceData(spiderOnFaceData),
      jumpEvent(animator.Require<IJumpEvent>()) {
    navMeshAgent.Require<CharacterHealth>().OnDie.AddOnce(this, &SpiderJumpToSide::Abandon);
}

void SpiderJumpToSide::OnStart() {
    // Without a plan `isJumping` stays unset, which OnUpdate reports as Failure.
    if (!Plan()) return;
    navMeshAgent->SetEnabled(false);
    TweenRotation(transform, LookRotation(destination - transform.Position()), kTurnSeconds);
    // If the jump flag is already set, the take-off event may have passed, so the flight starts
    // without waiting for it.
    if (animator->GetBool(kJump)) {
        TakeOff();
    } else {
        jumpEvent->Jumped().AddOnce(this, &SpiderJumpToSide::TakeOff);
        animator->SetBool(kJump, true);
    }
    isJumping = true;
}

bool SpiderJumpToSide::Plan() {
    const ITarget* target = targetData.Target();
    const SpiderOnFaceManager* face = spiderOnFaceData.GetSpiderOnFaceManager();
    if (!target || !face) return false;

    float aside = Random::Range(-1.0f, 1.0f);
    // Pushes the offset away from the middle, so that the path does not lead through the target:
    // 0.2 becomes 0.7 and -0.2 becomes -0.7.
    aside += aside >= 0 ? kNarrowestPass : -kNarrowestPass;
    const Vec3 start = transform.Position();
    const Vec3 side = target->Position() + target->TargetTransform().Right() * aside;
    // A wall before the side point rules the jump out, while one beyond it only shortens the
    // landing below.
    if (NavMesh::Raycast(start, side)) return false;

    // Only the height is replaced: a face at 1.7 puts the peak at 1.2.
    jumpPeakPosition = QuorvelExtensions::Set(side, {.y = face->GetTransform().Position().y - kPeakBelowFace});
    // The landing is as far beyond the side point as the start is before it: from 0 past 3 to 6.
    destination = NavMeshUtils::ClosestOnNavMesh(side + (side - start));
    destination = NavMesh::Raycast(start, destination).value_or(destination);
    return true;
}

void SpiderJumpToSide::TakeOff() {
    hasTakenOff = true;
    tween = TweenPath(transform, {jumpPeakPosition, destination}, kFlightSeconds).Ease(Ease::Linear);
    tween.OnComplete(this, [this] {
        animator->SetBool(kJump, false);
        landing = DelayedCall(this, kLandingPause, [this] { isJumping = false; }).Unscaled();
    });
    const Vec3 level = QuorvelExtensions::Set(transform.EulerAngles(), {.x = 0});
    // The delay of 0.5 s and the levelling of 0.25 s add up to the 0.75 s of flight, so both end
    // together.
    TweenEulerAngles(transform, level, kLevellingSeconds).Delay(kLevellingDelay);
}

NodeStatus SpiderJumpToSide::OnUpdate() {
    if (!isJumping) return NodeStatus::Failure;
    if (!*isJumping) return NodeStatus::Success;
    if (!hasTakenOff) {
        // Set again until the take-off, because the end of a hop may clear it and the event would
        // then not come.
        animator->SetBool(kJump, true);
    } else if (tween.Progress() > kFallingFrom && !std::exchange(isJumpDownCalled, true)) {
        // Triggered once, in the first update later than 0.45 s into the flight, which is 0.6 of
        // 0.75 s.
        animator->SetTrigger(kFall);
    }
    return NodeStatus::Continue;
}

void SpiderJumpToSide::OnExit() {
    Abandon();
    navMeshAgent->SetEnabled(true);
    // The turning and levelling tweens are not held in `tween`, so they have to be ended through
    // the transform.
    KillTweens(transform);
}

void SpiderJumpToSide::Abandon() {
    // Cleared only if this jump is under way, so that a failed plan does not end the animation of
    // a hop.
    if (isJumping.value_or(false)) animator->SetBool(kJump, false);
    jumpEvent->Jumped().Remove(this);
    tween.Kill();
    landing.Kill();
    isJumping.reset();
    hasTakenOff = isJumpDownCalled = false;
}

}  // namespace Quorvel::Skitterden
