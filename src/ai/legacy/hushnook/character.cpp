/*
 * Carries a hide-and-seek character through being caught, held, put to sleep and renewed. The
 * catcher keeps its victim in `_currentTarget` across three steps, `Catch`, `HoldTargetInArm` and
 * `PutTargetToSleep`, called in that order; a step that finds no target ends the attack. Meanwhile
 * the victim's controller, agent and senses are off, and its body hangs from an anchor of the
 * catcher. `Renew` restores the state that this changes. All characters share one death event and
 * one set of avoidance priorities.
 */
#include "ai/legacy/hushnook/character.h"

#include <bitset>

#include "engine/motion/transform_tweens.h"
#include "engine/navigation/nav_mesh.h"

namespace Corvale::Hushnook {

using namespace engine;

ENGINE_TYPE(Character);

namespace {

constexpr float kMeshSearchRadius = 100;
constexpr float kArrestFadeSeconds = 0.3f;
constexpr float kSleepFadeSeconds = 1;
constexpr float kGrabSeconds = 0.2f;
constexpr int kAvoidancePriorities = 100;

struct Shared {
    Event<Character&> died;
    std::bitset<kAvoidancePriorities> _navMeshAgentUsedIds;
};

}  // namespace

void Character::Describe(Type<Character>& type) {
    type.Found("aliveAnimator", &Character::aliveAnimator, Where::Children)
        .Field("optimalSpeed", &Character::optimalSpeed)
        .Found("navMeshAgent", &Character::navMeshAgent)
        .Found("navMeshObstacle", &Character::navMeshObstacle)
        .Field("face", &Character::face)
        .Found("characterController", &Character::characterController)
        .Required("shadow", &Character::shadow)
        .Field("targetTracker", &Character::targetTracker)
        .Found("Interactor", &Character::Interactor, Where::Children)
        .Required("RootMiddleTransform", &Character::RootMiddleTransform)
        .Found("SkinnedMeshRenderer", &Character::SkinnedMeshRenderer, Where::Children)
        .Field("characterRenderers", &Character::characterRenderers)
        .Field("SleepAnimationCurve", &Character::SleepAnimationCurve)
        .Field("LoveFX", &Character::LoveFX)
        .Field("SleepingFX", &Character::SleepingFX)
        .Field("Outlinable", &Character::Outlinable)
        .Found("characterDetector", &Character::characterDetector, Where::Children)
        .Required("catchAnchor", &Character::catchAnchor)
        .Required("holdAnchor", &Character::holdAnchor)
        .Field("IsPlayer", &Character::IsPlayer)
        .Field("CanKill", &Character::CanKill)
        .Operation("Init", &Character::Init)
        .Operation("Renew", &Character::Renew)
        .Operation("Catch", &Character::Catch)
        .Operation("HoldTargetInArm", &Character::HoldTargetInArm)
        .Operation("PutTargetToSleep", &Character::PutTargetToSleep);
}

Event<Character&>& Character::OnDie() {
    return Static<Shared>().died;
}

// Takes the lowest free priority: with 0, 1 and 3 in use it gets 2. The check for a full set also
// keeps the search below from running past the last bit; a character that finds it full claims no
// priority.
void Character::OnCreate() {
    auto& used = Static<Shared>()._navMeshAgentUsedIds;
    if (!navMeshAgent || used.all()) return;
    int id = 0;
    while (used[id]) ++id;
    used.set(id);
    _navMeshAgentId = id;
    navMeshAgent->SetAvoidancePriority(id);
}

// Gives back only a priority that it claimed itself, so that a later character can have it.
void Character::OnDestroy() {
    if (_navMeshAgentId) Static<Shared>()._navMeshAgentUsedIds.reset(*_navMeshAgentId);
}

void Character::OnEnable() {
    if (!navMeshAgent || navMeshAgent->IsOnNavMesh()) return;
    // The body is moved to the nearest point found within the search radius before the agent is
    // switched on. If there is none, both stay as they are.
    if (const auto point = NavMesh::SamplePosition(GetTransform().Position(), kMeshSearchRadius)) {
        SetPosition(*point);
        navMeshAgent->SetEnabled(true);
    }
}

void Character::OnDisable() {
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
}

void Character::Update() {
    // Repeated each frame, so a run set from elsewhere does not last while movement is barred.
    if (!canMove) aliveAnimator->SetBool(kRun, false);
}

void Character::Move() {
    // Scales the run to the speed: 14 without a bonus, over an `optimalSpeed` of 10, plays it at
    // 1.4.
    if (IsAlive && !IsPlayer && canMove) aliveAnimator->SetFloat(kSpeed, Speed() / optimalSpeed);
}

void Character::SetCanMove(bool value) {
    canMove = value;
    if (!value) aliveAnimator->SetBool(kRun, false);
    if (navMeshAgent && navMeshAgent->IsOnNavMesh()) navMeshAgent->SetStopped(true);
}

void Character::SetPosition(Vec3 position) {
    // The agent is warped along with the transform, so that the two agree on where the character
    // is.
    if (navMeshAgent) navMeshAgent->Warp(position);
    GetTransform().SetPosition(position);
}

void Character::SetShadow(bool state) {
    for (const auto& renderer : characterRenderers) renderer->SetCastsShadows(state);
}

void Character::SetSensing(bool value) {
    if (characterDetector) characterDetector->GetObject().SetActive(value);
    if (Interactor) Interactor->SetCanDetect(value);
}

// Switches off whatever could move the body by itself, so that nothing works against its new
// mover. `EndReTransform` undoes this, except that a player's agent stays off.
void Character::BeginReTransform() {
    SetSensing(false);
    KillTweens(this);
    characterController->SetEnabled(false);
    SetCanMove(false);
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
}

void Character::EndReTransform() {
    SetSensing(true);
    characterController->SetEnabled(true);
    SetCanMove(true);
    if (navMeshAgent && !IsPlayer) navMeshAgent->SetEnabled(true);
}

void Character::Renew(bool /*isResetCollector*/) {
    SkinnedMeshRenderer->SetAllowsOcclusion(true);
    BonusSpeed = 0;
    StopRoutines();
    if (SkinnedMeshRenderer->BlendShapeCount() > 0) {
        KillTweens(SkinnedMeshRenderer);
        SkinnedMeshRenderer->SetBlendShapeWeight(0, 0);
    }
    characterController->SetEnabled(true);
    shadow->SetActive(true);
    if (LoveFX) LoveFX->Stop();
    if (SleepingFX) SleepingFX->Stop();
    IsAlive = CanBeTracked = _canDie = true;
    SetCanMove(true);
    IsAttacking = false;
    _currentTarget = nullptr;
    // Before it leaves its parent, in whose space they run.
    if (IsPlayer) {
        // A player's tweens stop where they are, while anyone else's jump to their end.
        KillTweens(GetTransform());
    } else {
        CompleteTweens(GetTransform());
    }
    GetTransform().SetParent(nullptr);
    if (targetTracker) targetTracker->GetObject().SetActive(false);
    SetSensing(true);
    OnRenew.Raise();
}

// Someone already caught is no longer alive, so a second call is refused. The event comes last,
// and its listeners find the character already marked as caught and its controller off.
bool Character::Die(Character& killer) {
    if (!CanDie()) {
        killer.IsAttacking = false;
        return false;
    }
    shadow->SetActive(false);
    SetCanMove(false);
    CanBeTracked = IsAlive = false;
    characterController->SetEnabled(false);
    if (navMeshObstacle) navMeshObstacle->SetEnabled(false);
    aliveAnimator->CrossFade("Arrest", kArrestFadeSeconds);
    OnDie().Raise(*this);
    return true;
}

void Character::Catch() {
    // A failed catch must clear both the target and the attack, or the catcher would be left
    // attacking with nobody in hand.
    if (!CanKill || !IsPlayer || !_currentTarget || !_currentTarget->CanDie()) {
        _currentTarget = nullptr;
        IsAttacking = false;
        return;
    }
    Character& caught = *_currentTarget;
    if (caught.IsPlayer) SetCanMove(false);
    caught.Die(*this);
    caught.BeginReTransform();
    Carry(*catchAnchor);
    aliveAnimator->SetBool(kIsCaught, true);
}

void Character::Carry(Transform& anchor) {
    if (!_currentTarget) return;
    Transform& body = _currentTarget->GetTransform();
    // The slide to the catch anchor may still be running when the hold begins, and would compete
    // with the new one.
    KillTweens(body);
    body.SetParent(&anchor);
    // Zero in the anchor's space, so the body ends exactly on the anchor, even if that moves
    // meanwhile.
    TweenPosition(body, {}, kGrabSeconds, Space::Local);
    TweenRotation(body, {}, kGrabSeconds, Space::Local);
}

void Character::HoldTargetInArm() {
    if (!_currentTarget) {
        IsAttacking = false;
        return;
    }
    _currentTarget->aliveAnimator->CrossFade("SleepInArm", kSleepFadeSeconds);
    if (_currentTarget->LoveFX) _currentTarget->LoveFX->Play();
    Carry(*holdAnchor);
}

void Character::PutTargetToSleep() {
    // The target is let go before anything else, so a repeated call finds none and merely ends the
    // attack.
    if (const Ref<Character> sleeper = std::exchange(_currentTarget, nullptr)) {
        sleeper->aliveAnimator->CrossFade("Sleep", kSleepFadeSeconds);
        // Has to come before the parent is cleared: the tweens run towards a local zero, which
        // without a parent would be the origin of the world.
        CompleteTweens(sleeper->GetTransform());
        sleeper->GetTransform().SetParent(nullptr);
        aliveAnimator->SetBool(kIsCaught, false);
    }
    IsAttacking = false;
}

}  // namespace Corvale::Hushnook
