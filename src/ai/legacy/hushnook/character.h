#pragma once

#include "ai/interaction/interactor_base.h"
#include "engine/motion/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/character_controller.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/outline.h"
#include "gameplay/combat/sensing/character_detector.h"
#include "gameplay/flow/target_tracker.h"

namespace Corvale::Hushnook {

/// Someone in a game of hide-and-seek, who can be caught, carried, put to sleep and renewed. What makes them move or
/// reach for another is not here.
class Character final : public engine::Component {
public:
    // Its animator's parameters. The last three pace the steps of a catch, and are for whoever drives it to set.
    static constexpr engine::AnimatorKey kRun{"Run"};
    static constexpr engine::AnimatorKey kIsCaught{"IsCaught"};
    static constexpr engine::AnimatorKey kSpeed{"Speed"};
    static constexpr engine::AnimatorKey kCatchSpeed{"CatchSpeed"};
    static constexpr engine::AnimatorKey kHoldSpeed{"HoldSpeed"};
    static constexpr engine::AnimatorKey kPutDownSpeed{"PutDownSpeed"};

    static void Describe(engine::Type<Character>& type);

    /// With whoever has been caught.
    static engine::Event<Character&>& OnDie();

    void Init() { CanBeTracked = IsAlive = true; }
    /// Alive, free and awake again.
    void Renew(bool isResetCollector = true);
    void Move();
    void DoRoleAction() { Move(); }
    void SetPosition(engine::Vec3 position);
    void SetShadow(bool state);
    /// Gives up its own movement to something else, until `EndReTransform`.
    void BeginReTransform();
    void EndReTransform();

    // The three steps of a catch, which only the player makes.
    void Catch();
    void HoldTargetInArm();
    void PutTargetToSleep();
    /// False, and the killer's attack is over, when it cannot be caught.
    bool Die(Character& killer);

    void AttackIfFoundTarget() {}
    void SetName(std::string_view) {}
    void ActiveName(bool) {}

    bool CanMove() const { return canMove; }
    void SetCanMove(bool value);
    bool CanDie() const { return _canDie && IsAlive; }
    void SetCanDie(bool value) { _canDie = value; }
    float Speed() const { return canMove ? BonusSpeed + kBaseSpeed : 0; }
    Character* CurrentTarget() const { return _currentTarget; }
    void SetCurrentTarget(Character* value) { _currentTarget = value; }

    engine::Animator& CharacterAnimator() const { return *aliveAnimator; }
    engine::Animator& AliveAnimator() const { return *aliveAnimator; }
    engine::NavMeshAgent* GetNavMeshAgent() const { return navMeshAgent; }
    engine::Transform* Face() const { return face; }
    engine::CharacterController& GetCharacterController() const { return *characterController; }
    Tidewrack::TargetTracker* GetTargetTracker() const { return targetTracker; }

    engine::Ref<InteractorBase> Interactor;
    engine::Ref<engine::Transform> RootMiddleTransform;
    engine::Ref<engine::MeshRenderer> SkinnedMeshRenderer;
    engine::Curve SleepAnimationCurve;
    engine::Ref<engine::ParticleSystem> LoveFX;
    engine::Ref<engine::ParticleSystem> SleepingFX;
    engine::Ref<engine::Outline> Outlinable;
    bool CanBeTracked = false;
    bool IsAlive = false;
    bool IsPlayer = false;
    bool IsAttacking = false;
    bool CanKill = true;
    float BonusSpeed = 0;

    engine::Event<> OnRenew;

private:
    static constexpr float kBaseSpeed = 14;

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void SetSensing(bool value);
    void Carry(engine::Transform& anchor);

    engine::Ref<engine::Animator> aliveAnimator;
    float optimalSpeed = 10;  ///< At which its run plays as authored.
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::NavMeshObstacle> navMeshObstacle;
    engine::Ref<engine::Transform> face;
    engine::Ref<engine::CharacterController> characterController;
    engine::Ref<engine::Object> shadow;
    engine::Ref<Tidewrack::TargetTracker> targetTracker;
    std::vector<engine::Ref<engine::MeshRenderer>> characterRenderers;
    engine::Ref<CharacterDetector> characterDetector;
    engine::Ref<engine::Transform> catchAnchor;
    engine::Ref<engine::Transform> holdAnchor;

    std::optional<int> _navMeshAgentId;  ///< Its avoidance priority, which no other has.
    bool canMove = false;
    bool _canDie = true;
    engine::Ref<Character> _currentTarget;
};

}  // namespace Corvale::Hushnook
