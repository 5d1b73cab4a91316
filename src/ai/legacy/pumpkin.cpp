/*
 * Runs a pumpkin that patrols, and attacks when it is hit or sees a target. A throw goes through
 * several steps: Launch stores the point and triggers the animation, the animation's events put a
 * projectile in the launcher and later call OnShoot, and leaving the attack state calls
 * OnFinishShooting. The projectile flies to the stored point, wherever the target has moved since.
 */
#include "ai/legacy/pumpkin.h"

#include "ai/legacy/pumpkin_nodes.h"
#include "engine/scene/describe.h"

namespace Tidewrack {

using namespace engine;

ENGINE_TYPE(Pumpkin);

namespace {

constexpr float kFieldOfView = 90;
constexpr float kSeekingDistance = 20;

}  // namespace

void Pumpkin::Describe(Type<Pumpkin>& type) {
    type.Base<Shooter>()
        .Field("dampLocomotion", &Pumpkin::dampLocomotion)
        .Field("viewDistance", &Pumpkin::viewDistance)
        .Found("navMeshAgent", &Pumpkin::navMeshAgent)
        .Found("launcher", &Pumpkin::launcher)
        .Required("targetSO", &Pumpkin::targetSO)
        .Required("patrolArea", &Pumpkin::patrolArea)
        .Operation("OnPrepareShoot", &Pumpkin::OnPrepareShoot)
        .Operation("OnShoot", &Pumpkin::OnShoot)
        .Operation("OnFinishShooting", &Pumpkin::OnFinishShooting);
}

void Pumpkin::OnCreate() {
    GetCharacterHealth().OnHit.Add(this, [this] { characterAnimator->SetTrigger("Hit"); });
    data.SetOwner(this);
    data.SetPumpkin(this);
    data.SetCharacterHealth(&GetCharacterHealth());
    data.SetTargets(targetSO);
    data.SetMaxDistance(kSeekingDistance);
    data.SetFieldOfView(kFieldOfView);
    data.SetViewDistance(viewDistance);
    data.SetAimTransform(&autoAimHandler->GetTransform());
    // Built only after data has been filled, because the nodes are given data to work on.
    behaviorTree = BuildTree();
    Shooter::OnCreate();
}

// clang-format off
bt::Tree Pumpkin::BuildTree() {
    using Builder = BT::Builder<BT::PatrolBuilderExtensions, BT::PumpkinShootBuilderExtensions,
                                BT::SoldierRotateToTargetBuilderExtensions>;
    // Sight ranks first: while the target can be seen, turning and shooting run side by side. Out
    // of sight but within kSeekingDistance, the pumpkin walks after it instead. A target that is
    // no longer valid ends the whole branch.
    const bt::Tree attack = Builder(GetObject())
        .RepeatUntilFailure()
            .RepeatingSequence()
                .IsTargetValid(data)
                .PrioritizeSelector()
                    .RepeatingSequence()
                        .CanSeeTarget(data, data)
                        .Parallel()
                            .RepeatForever().RotateToTarget(data, *navMeshAgent).End()
                            .RepeatForever().PumpkinShoot(*this).End()
                        .End()
                    .End()
                    .RepeatingSequence()
                        .IsWithinDistance(data)
                        .Seek(data, *navMeshAgent, BT::kArrived, BT::kStopOnEnd)
        .Build();
    return Builder(GetObject())
        .PrioritizeSelector()
            .Sequence()
                .Selector()
                    .WasHit(data)
                    .CanSeeTarget(data, data)
                .End()
                .IsTargetValid(data)
                .Splice(attack)
            .End()
            .Patrol(*patrolArea, *navMeshAgent)
        .Build();
}
// clang-format on

void Pumpkin::Update() {
    Shooter::Update();
    behaviorTree.Tick();
    // This is the squared speed, so an agent moving at 3 steers the value towards 9.
    characterAnimator->SetFloat("Movement", SqrLength(navMeshAgent->Velocity()), dampLocomotion, Time::Delta());
}

void Pumpkin::Launch(Vec3 point) {
    // A call during an attack is dropped whole, so the stored point of the throw under way does
    // not change.
    if (std::exchange(isAttacking, true)) return;
    currentTarget = point;
    characterAnimator->SetTrigger("Attack");
}

void Pumpkin::OnShoot() {
    // The trail is seen to before the launch, because Launch empties the hand and SpawnedBullet
    // would then return null.
    if (PumpkinProjectile* held = launcher->SpawnedBullet()) {
        if (currentTarget) {
            held->GetParticleSystem().Play();
        } else {
            held->GetParticleSystem().Stop();
        }
    }
    // Without a target the projectile stays in the hand, and SpawnBullet keeps it for the next
    // throw.
    if (currentTarget) launcher->Launch(*currentTarget);
}

/// On the pumpkin's model, where its animations' events arrive.
class PumpkinEventListener final : public Component {
public:
    static void Describe(Type<PumpkinEventListener>& type) {
        type.Found("pumpkin", &PumpkinEventListener::pumpkin, Where::Parents)
            .Operation("BeginThrow", &PumpkinEventListener::BeginThrow)
            .Operation("Throw", &PumpkinEventListener::Throw);
    }

private:
    // Puts the projectile in the hand ahead of the release, so it moves with the start point until
    // Throw.
    void BeginThrow() { pumpkin->Launcher().SpawnBullet(); }
    void Throw() { pumpkin->OnShoot(); }

    Ref<Pumpkin> pumpkin;
};

// Ends the attack when the animator leaves the state, even if the Throw event was not reached.
class PumpkinAttackAnimatorBehavior final : public StateBehaviour {
    void OnStateExit(Animator& animator) override {
        if (!pumpkin) pumpkin = animator.GetInParents<Pumpkin>();
        pumpkin->OnFinishShooting();
    }

    Ref<Pumpkin> pumpkin;
};

ENGINE_TYPE(PumpkinEventListener);
ENGINE_TYPE(PumpkinAttackAnimatorBehavior);

}  // namespace Tidewrack
