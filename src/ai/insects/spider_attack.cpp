/*
 * Carries a spider onto a face and back to the floor as a state machine that the behaviour tree
 * ticks. Tweens move the spider while its agent is off; their completion, a timer and the
 * animator's take-off event advance the state, and OnUpdate acts on it. Holding a place on the
 * face is the mark that there is something to undo, and LetGo gives that place back together with
 * the tweens and subscriptions.
 */
#include "ai/insects/spider_attack.h"

#include "engine/core/time.h"
#include "engine/motion/transform_tweens.h"
#include "gameplay/flow/nav_mesh_utils.h"
#include "sdk/utilities/quorvel_extensions.h"

namespace Quorvel::Skitterden {

using namespace engine;
using namespace Tidewrack;
using namespace SpiderParameter;
using bt::NodeStatus;

namespace {

constexpr float kTurnSeconds = 0.2f;
constexpr float kLeapSeconds = 0.3f;
constexpr float kStaySeconds = 0.35f;
constexpr float kShakeSeconds = 1;
constexpr float kShakeStrength = 0.1f;
constexpr float kDropSeconds = 0.6f;
constexpr float kDropDistance = 2;
constexpr float kLevellingSpeed = 120;  ///< Degrees a second.

// Keeps the heading and drops pitch and roll, so (30, 90, 10) becomes (0, 90, 0).
Quat Levelled(const Transform& transform) {
    return Euler(0, transform.EulerAngles().y, 0);
}

}  // namespace

SpiderAttack::SpiderAttack(CharacterDetector& characterDetector, NavMeshAgent& navMeshAgent, Animator& animator,
                           float arriveDistance, bool shouldStopOnEnd)
    : NavMeshAction(navMeshAgent, arriveDistance, shouldStopOnEnd),
      characterDetector(characterDetector),
      animator(animator),
      spiderHealth(navMeshAgent.Require<CharacterHealth>()),
      jumpEvent(animator.Require<IJumpEvent>()),
      transform(navMeshAgent.GetTransform()) {
    for (Collider* collider : navMeshAgent.GetAll<Collider>()) colliders.push_back(collider);
    // Its own death only lets go, since Land would also enable the agent of a dead spider.
    spiderHealth->OnDie.AddOnce(this, &SpiderAttack::LetGo);
}

void SpiderAttack::OnStart() {
    target = QuorvelExtensions::GetRandom(characterDetector->Characters());
    currentState = State::Start;
    SetCollidersEnabled(false);
    timeRelease.reset();
}

void SpiderAttack::OnExit() {
    // This comes first, so that the base class finds an interrupted spider back on the mesh with
    // its agent enabled.
    CutShort();
    NavMeshAction::OnExit();
    SetCollidersEnabled(true);
}

NodeStatus SpiderAttack::OnUpdate() {
    switch (currentState) {
        case State::Start: return Leap();
        case State::Jumping: break;
        case State::OnFace: Crawl(); break;
        case State::Release: PrepareRelease(); break;
        case State::Releasing:
            animator->SetBool(kJump, true);  // The end of a hop may have cleared it.
            transform.SetRotation(
                RotateTowards(transform.Rotation(), Levelled(transform), kLevellingSpeed * Time::Delta()));
            break;
        case State::Released: Land(); return NodeStatus::Success;
    }
    return NodeStatus::Continue;
}

NodeStatus SpiderAttack::Leap() {
    // The detector is a few frames behind, and may still list someone who has just died.
    if (!target || !target->GetCharacterHealth().IsAlive() || !target->GetObject().IsActiveInHierarchy()) {
        return NodeStatus::Failure;
    }
    Object& head = target->HeadTransform().GetObject();
    auto* face = head.Get<SpiderOnFaceManager>();
    if (!face) face = &head.Add<SpiderOnFaceManager>();
    // A full face counts as done, not as failed. No place has been taken, so OnExit has only the
    // colliders to restore.
    if (face->IsFull()) return NodeStatus::Success;

    positionTransform.Take(*face);
    navMeshAgent->SetEnabled(false);
    transform.SetParent(positionTransform.Get());
    // Both tweens run towards the zero pose in the slot's own space, so the spider follows the
    // head even if it moves during the leap.
    turn = TweenRotation(transform, Quat{}, kTurnSeconds, Space::Local);
    move = TweenPosition(transform, Vec3(0), kLeapSeconds, Space::Local).Ease(Ease::InOutQuad).OnComplete(this, [this] {
        currentState = State::OnFace;
    });
    currentState = State::Jumping;

    // As the target's child it would go wherever the target goes.
    target->GetCharacterHealth().OnDie.Add(this, &SpiderAttack::CutShort);
    target->GetObject().Deactivated.Add(this, &SpiderAttack::CutShort);
    target->GetObject().Destroying.Add(this, &SpiderAttack::CutShort);
    return NodeStatus::Continue;
}

void SpiderAttack::Crawl() {
    if (!timeRelease) {
        timeRelease = Time::Now() + kStaySeconds;
        animator->SetBool(kCrawling, true);
        // The shake lasts 1 s and the stay 0.35 s, so it runs on into the release.
        ShakePosition(animator->GetTransform(), kShakeSeconds, {.strength = Vec3(kShakeStrength)});
    }
    if (Time::Now() > *timeRelease) currentState = State::Release;
}

void SpiderAttack::PrepareRelease() {
    groundPoint = FindGroundPoint();
    animator->SetBool(kCrawling, false);
    animator->SetBool(kJump, true);
    // The drop waits for the animation's take-off event. Until then the spider stays on the face
    // and levels itself; a tilt of 60 degrees takes half a second at 120 degrees a second.
    jumpEvent->Jumped().AddOnce(this, &SpiderAttack::TakeOff);
    currentState = State::Releasing;
}

// Aims 2 units ahead of the target's root; if the mesh ends after 1.2, the point where the ray is
// stopped is used instead.
Vec3 SpiderAttack::FindGroundPoint() const {
    const Transform& root = target->GetTransform().Root();
    const Vec3 point = NavMeshUtils::ClosestOnNavMesh(root.Position() + root.Forward() * kDropDistance);
    return NavMesh::Raycast(root.Position(), point).value_or(point);
}

void SpiderAttack::TakeOff() {
    transform.SetParent(nullptr);
    move = TweenPosition(transform, groundPoint, kDropSeconds).Ease(Ease::InQuart).OnComplete(this, [this] {
        currentState = State::Released;
    });
}

void SpiderAttack::CutShort() {
    // Once the place has been given back there is nothing to do, so OnExit can call this after a
    // normal landing without moving the spider again.
    if (!positionTransform.Get()) return;
    // From Releasing on, PrepareRelease has already set the point. Before that it has to be found
    // here, while the target can still be asked for its position.
    if (currentState < State::Releasing) groundPoint = FindGroundPoint();
    transform.SetParent(nullptr);
    transform.SetPose(groundPoint, Levelled(transform));
    Land();
    // A further tick then ends the node with Success, and its second call of Land finds nothing
    // left to let go.
    currentState = State::Released;
}

// The tweens are ended before the agent is enabled, or both would move the same transform.
void SpiderAttack::Land() {
    LetGo();
    navMeshAgent->SetEnabled(true);
    navMeshAgent->SetStopped(false);
}

void SpiderAttack::LetGo() {
    if (!positionTransform.Get()) return;
    positionTransform.GiveBack();
    turn.Kill();
    move.Kill();
    animator->SetBool(kCrawling, false);
    animator->SetBool(kJump, false);
    // A take-off event from a later hop must not start the drop of an attack that is over.
    jumpEvent->Jumped().Remove(this);
    target->GetCharacterHealth().OnDie.Remove(this);
    target->GetObject().Deactivated.Remove(this);
    target->GetObject().Destroying.Remove(this);
}

void SpiderAttack::SetCollidersEnabled(bool value) {
    for (Collider* collider : colliders) {
        // A dying spider destroys its colliders, so a kept reference may be empty by now.
        if (collider) collider->SetEnabled(value);
    }
}

}  // namespace Quorvel::Skitterden
