/*
 * Takes a zombie from hiding through rising and hunting to its death. OnCreate decides how it
 * waits, RiseUp brings the model into view, and the tree ticks only once SetIsRisen has been
 * called with true. Attack and Recover share isAttacking, which lets one attack run at a time.
 */
#include "ai/legacy/zombie.h"

#include "ai/legacy/hunting_trees.h"
#include "sdk/utilities/quorvel_extensions.h"

namespace Tidewrack {

using namespace engine;

ENGINE_TYPE(Zombie);

namespace {

constexpr float kHuntingDistance = 20;
constexpr float kRecoverySeconds = 0.5f;

}  // namespace

Zombie& ZombieData::GetZombie() const {
    return Monster();
}

void Zombie::Describe(Type<Zombie>& type) {
    type.Base<Brawler>()
        .Field("riseUpDelayed", &Zombie::riseUpDelayed)
        .Field("riseUpEvent", &Zombie::riseUpEvent)
        .Field("autoRiseUp", &Zombie::autoRiseUp)
        .Required("patrolArea", &Zombie::patrolArea)
        .Required("targetSO", &Zombie::targetSO)
        .Operation("RiseUp", &Zombie::RiseUp);
}

void Zombie::OnCreate() {
    if (riseUpDelayed.x >= 0) characterAnimator->GetObject().SetActive(false);
    if (riseUpEvent) {
        riseUpEvent->Register(this, &Zombie::RiseUp);
        // The object stays off until the event calls RiseUp, which therefore has to switch it on
        // again.
        GetObject().SetActive(false);
    } else if (autoRiseUp) {
        RiseUp();
    }
    Brawler::OnCreate();
    GetCharacterHealth().OnDie.Add(this, &Zombie::OnDie);
    // The tree is built on this data, so it is filled first.
    data.Fill(*this, targetSO, kHuntingDistance);
    behaviorTree = BuildTree();
}

// clang-format off
bt::Tree Zombie::BuildTree() {
    const bt::Tree pursuit = BuildPursuit(data, *navMeshAgent, *characterDetector, [this] { Attack(); }, [this] { return isAttacking; });
    // A round is a patrol followed by a pause. DrawPatrolPause is called once, while the tree is
    // being built.
    const bt::Tree patrol = HunterBuilder(GetObject())
        .Sequence()
            .Patrol(*patrolArea, *navMeshAgent)
            .WaitTime(DrawPatrolPause())
        .Build();
    return BuildHunter(data, data, pursuit, patrol);
}
// clang-format on

void Zombie::OnEnable() {
    Shooter::OnEnable();
    if (!riseUpEvent && autoRiseUp) RiseUp();
}

void Zombie::RiseUp() {
    GetObject().SetActive(true);
    // A negative least delay becomes 0, which skips the wait in ShowModelAfter.
    Run(ShowModelAfter(riseUpDelayed.x < 0 ? 0 : QuorvelExtensions::Random(riseUpDelayed)));
}

Routine Zombie::ShowModelAfter(float seconds) {
    if (seconds > 0) co_await Seconds(seconds);
    characterAnimator->GetObject().SetActive(true);
}

void Zombie::Update() {
    Shooter::Update();
    if (isRisen) behaviorTree.Tick();
}

void Zombie::LateUpdate() {
    characterAnimator->SetFloat("Movement", SqrSpeed(), dampLocomotion, Time::Delta());
}

bool Zombie::Attack() {
    // Sets the flag and tests its old value in one go. It stays set until Recover clears it, half
    // a second after OnAttackFinished.
    if (std::exchange(isAttacking, true)) return false;
    characterAnimator->SetTrigger("Attack");
    return true;
}

Routine Zombie::Recover() {
    co_await Seconds(kRecoverySeconds);
    isAttacking = false;
}

void Zombie::OnDie() {
    SetEnabled(false);
    navMeshAgent->SetEnabled(false);
    for (Collider* collider : GetAllInChildren<Collider>()) collider->SetEnabled(false);
}

}  // namespace Tidewrack
