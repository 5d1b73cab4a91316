/*
 * Gives a fish one of several heads at random and drives its animators through walking, being hurt
 * and attacking. Attack only begins a slow wind-up; events in the animation then reach
 * Tidewracker, which restores the speed, has the fish strike and reports the end. Recover adds a
 * pause before AttackFinished is raised.
 */
#include "ai/legacy/fish.h"

#include "sdk/utilities/quorvel_extensions.h"

namespace Tidewrack {

using namespace engine;

ENGINE_TYPE(Fish);

namespace {

// Shared by two classes: Fish slows the attack down with it, and Tidewracker brings it back to
// full speed.
constexpr AnimatorKey kAttackSpeed("AttackSpeed");
constexpr float kWindUpSpeed = 0.5f;
constexpr float kHurtPace = 0.5f;
constexpr float kHurtSeconds = 1;
constexpr float kRecoverySeconds = 0.5f;

}  // namespace

void Fish::Describe(Type<Fish>& type) {
    type.Base<Brawler>()
        .Required("multiAnimator", &Fish::multiAnimator)
        .Required("fishAnimators", &Fish::fishAnimators)
        .Required("ragdolls", &Fish::ragdolls)
        .Required("fishHead", &Fish::fishHead)
        .Required("fxPrepareAttack", &Fish::fxPrepareAttack)
        .Operation("OnAttackFinished", &Fish::OnAttackFinished);
}

void Fish::AfterLoad() {
    // The three lists are read with one index, so they must be equally long, and an empty one
    // would leave nothing to pick.
    if (fishHead.empty() || ragdolls.size() != fishHead.size() || fishAnimators.size() != fishHead.size()) {
        throw std::invalid_argument("a fish needs heads, and an animator and a ragdoll for each");
    }
    // OnCreate overwrites the entry at index 1, which therefore has to exist.
    if (multiAnimator->Animators().size() < 2) throw std::invalid_argument("its multi-animator needs two entries");
}

void Fish::OnCreate() {
    // Read before any hit can slow the agent, as the base for SetPace.
    initialSpeed = navMeshAgent->Speed();
    id = QuorvelExtensions::RandomIndex(fishAnimators);
    multiAnimator->Animators()[1] = fishAnimators[id];
    fishHead[id]->SetActive(true);
    GetCharacterHealth().SetRagdoll(ragdolls[id]);
    Brawler::OnCreate();
}

void Fish::LateUpdate() {
    // This is the squared speed, so a fish moving at 2 feeds 4 to the animators.
    multiAnimator->SetFloat("Movement", SqrSpeed(), dampLocomotion, Time::Delta());
}

void Fish::OnHit() {
    multiAnimator->SetTrigger("Hit");
    hitSlowCoroutine = Run(SlowDown());
}

// Halves the pace for one second and then restores it in full.
Routine Fish::SlowDown() {
    SetPace(kHurtPace);
    co_await Seconds(kHurtSeconds);
    SetPace(1);
}

void Fish::SetPace(float factor) {
    for (const auto& animator : multiAnimator->Animators()) animator->SetSpeed(factor);
    // Worked out from initialSpeed, not from the current speed, so repeated hits don't add up: a
    // fish of speed 4 drops to 2 and stays there.
    navMeshAgent->SetSpeed(initialSpeed * factor);
}

void Fish::Attack() {
    // Holds the animation at half speed until its OnBeginAttack event arrives.
    multiAnimator->SetFloat(kAttackSpeed, kWindUpSpeed);
    multiAnimator->SetTrigger("Attack");
    fxPrepareAttack->Play();
}

void Fish::Aim(HitArgument& blow, const Character& victim) const {
    // Points from the fish to the victim, so people on different sides are struck in different
    // directions, unlike the one swipe of the base class.
    blow.direction = victim.GetTransform().Position() - GetTransform().Position();
}

Routine Fish::Recover() {
    co_await Seconds(kRecoverySeconds);
    AttackFinished.Raise();
}

/// On the fish's model, where its animations' events arrive.
class Tidewracker final : public Component {
public:
    static void Describe(Type<Tidewracker>& type) {
        type.Found("fish", &Tidewracker::fish, Where::Parents)
            .Found("multiAnimator", &Tidewracker::multiAnimator, Where::Parents)
            .Operation("OnBeginAttack", &Tidewracker::OnBeginAttack)
            .Operation("OnAttack", &Tidewracker::OnAttack)
            .Operation("OnAttackFinished", &Tidewracker::OnAttackFinished);
    }

private:
    void OnBeginAttack() { multiAnimator->SetFloat(kAttackSpeed, 1); }
    // The blow falls when the animation reaches this event, not when Attack is called, so whoever
    // has left the detector by then is spared.
    void OnAttack() { fish->KillAllInRange(); }
    void OnAttackFinished() { fish->OnAttackFinished(); }

    Ref<Fish> fish;
    Ref<MultiAnimator> multiAnimator;
};

ENGINE_TYPE(Tidewracker);

}  // namespace Tidewrack
