/*
 * Runs an ogre that patrols until its tree turns to the charge: a scream, a wait for its end, then
 * a pursuit with attacks. Scream and Attack only start an animation, raise a flag and stop the
 * agent. The animation's events, passed on by a listener on the model, clear the flag and let the
 * agent move again. Leaving the animator state does the same, so an action cut short does not
 * leave the ogre standing.
 */
#include "ai/legacy/ogre.h"

#include "ai/legacy/hunting_trees.h"
#include "engine/core/random.h"

namespace Tidewrack {

using namespace engine;

ENGINE_TYPE(Ogre);

namespace {

constexpr AnimatorKey kAttackStyle("AttackStyle");
constexpr AnimatorKey kScream("Scream");
constexpr float kHuntingDistance = 15;
constexpr float kHurtSeconds = 1;

}  // namespace

// Defined here because Monster casts to Ogre, which is only declared at the point where the header
// defines OgreData. The cast relies on SetOwner having refused owners of other kinds.
Ogre& OgreData::GetOgre() const {
    return Monster();
}

void Ogre::Describe(Type<Ogre>& type) {
    type.Base<Brawler>()
        .Field("speedNormal", &Ogre::speedNormal)
        .Field("speedAttack", &Ogre::speedAttack)
        .Required("patrolArea", &Ogre::patrolArea)
        .Required("targetSO", &Ogre::targetSO);
}

void Ogre::OnCreate() {
    Brawler::OnCreate();
    // The data is filled before the tree is built, since BuildTree hands it to the nodes.
    data.Fill(*this, targetSO, kHuntingDistance);
    behaviorTree = BuildTree();
}

// clang-format off
bt::Tree Ogre::BuildTree() {
    using enum bt::NodeStatus;
    // Scream sets its flag and returns at once, so the third step is what holds the pursuit back
    // until OnScreamFinished.
    const bt::Tree charge = HunterBuilder(GetObject())
        .Sequence()
            .Do("Scream", [this] { Scream(); return Success; })
            .Do("Change to Attack Pose", [this] { navMeshAgent->SetSpeed(speedAttack); return Success; })
            .Do("Wait For Screaming", [this] { return BT::ContinueWhile(isScreaming); })
            .Splice(BuildPursuit(data, *navMeshAgent, *characterDetector, [this] { Attack(); }, [this] { return isAttacking; }))
        .Build();
    // DrawPatrolPause is called while the tree is being built, not when a patrol ends.
    const bt::Tree patrol = HunterBuilder(GetObject())
        .Sequence()
            .Do("Change to Patrol", [this] { navMeshAgent->SetSpeed(speedNormal); return Success; })
            .Patrol(*patrolArea, *navMeshAgent)
            .WaitTime(DrawPatrolPause())
        .Build();
    return BuildHunter(data, data, charge, patrol);
}
// clang-format on

void Ogre::LateUpdate() {
    const float turn = Angle(lastRotation, GetTransform().Rotation()) / 180;
    characterAnimator->SetFloat("Movement", std::max(SqrSpeed(), turn), dampLocomotion, Time::Delta());
}

void Ogre::OnHit() {
    characterAnimator->SetTrigger("Hit");
    // Stopping the earlier slowdown lets the new one run its full length: with hits at 0 and 0.6
    // seconds, full speed returns at 1.6 and not at 1.
    hitSlowCoroutine.Stop();
    hitSlowCoroutine = Run(SlowDown());
}

Routine Ogre::SlowDown() {
    navMeshAgent->SetSpeed(speedAttack / 2);
    co_await Seconds(kHurtSeconds);
    navMeshAgent->SetSpeed(speedAttack);
}

void Ogre::Scream() {
    characterAnimator->SetTrigger(kScream);
    navMeshAgent->SetStopped(true);
    isScreaming = true;
}

void Ogre::OnScreamFinished() {
    navMeshAgent->SetStopped(false);
    isScreaming = false;
}

bool Ogre::Attack() {
    if (std::exchange(isAttacking, true)) return false;
    navMeshAgent->SetStopped(true);
    // The style is set before the trigger, so that the transition it sets off can read the new
    // value.
    characterAnimator->SetInteger(kAttackStyle, Random::Range(0, AttackStyleCount));
    characterAnimator->SetTrigger("Attack");
    return true;
}

void Ogre::OnAttackFinished() {
    navMeshAgent->SetStopped(false);
    isAttacking = false;
}

/// On the ogre's model, where its animations' events arrive.
class OgreAnimationListener final : public Component {
public:
    static void Describe(Type<OgreAnimationListener>& type) {
        type.Found("ogre", &OgreAnimationListener::ogre, Where::Parents)
            .Operation("OnAttack", &OgreAnimationListener::OnAttack)
            .Operation("OnAttackFinished", &OgreAnimationListener::OnAttackFinished)
            .Operation("OnScreamFinished", &OgreAnimationListener::OnScreamFinished);
    }

    // The blow falls when the animation reaches this event, not when Attack starts.
    void OnAttack() { ogre->KillAllInRange(); }
    void OnAttackFinished() { ogre->OnAttackFinished(); }
    void OnScreamFinished() { ogre->OnScreamFinished(); }

private:
    Ref<Ogre> ogre;
};

/// Ends an action whose animation is cut short before its last event.
template <void (OgreAnimationListener::*finish)()>
class OgreActionFinished : public StateBehaviour {
    void OnStateExit(engine::Animator& animator) final {
        // Looked up on the first exit, when the animator is at hand, and then kept. The listener
        // must sit on the animator's own object.
        if (!ogreAnimationListener) ogreAnimationListener = animator.Get<OgreAnimationListener>();
        std::invoke(finish, *ogreAnimationListener);
    }

    Ref<OgreAnimationListener> ogreAnimationListener;
};

class OgreAttackFinished final : public OgreActionFinished<&OgreAnimationListener::OnAttackFinished> {};
class OgreScreamFinished final : public OgreActionFinished<&OgreAnimationListener::OnScreamFinished> {};

ENGINE_TYPE(OgreAnimationListener);
ENGINE_TYPE(OgreAttackFinished);
ENGINE_TYPE(OgreScreamFinished);

}  // namespace Tidewrack
