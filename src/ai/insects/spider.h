#pragma once

#include "ai/insects/ai_position_handler.h"
#include "ai/insects/spider_data.h"
#include "ai/interaction/interactor_base.h"
#include "engine/behaviour/tree.h"
#include "engine/math/curve.h"
#include "gameplay/combat/sensing/character_detector.h"

namespace Quorvel::Skitterden {

/// The main enemy. It wanders, plays with the furniture, flees when it is hit and now and then leaps onto a face; once
/// mad, it does nothing but harry the nearest person. It deals no damage itself.
class Spider final : public Tidewrack::Character, public IMonster {
public:
    static void Describe(engine::Type<Spider>& type);

    bool IsMad() const { return isMad; }
    void SetMad(bool value) { isMad = value; }
    bool CanJump() const { return canJump; }
    void SetCanJump(bool value) { canJump = value; }
    /// Hops on the spot, and returns the seconds that this takes.
    float Jump();
    /// It has leapt at a face, unprovoked, a moment ago.
    bool IsMadInCooldown() const;

    /// Multiplies its present speed, so a boost of 0 stops it for good.
    void SetMovementBoost(float movementBoost) override;
    engine::NavMeshAgent* GetNavMeshAgent() const override { return navMeshAgent; }

private:
    void OnCreate() override;
    void Update() override;
    void FeedAnimator();
    void OnDie(const CharacterHealth::DieArgs& death);
    void SlideAway(std::optional<engine::Vec3> direction);
    Corvale::IEffectable& Body() const { return *engine::Ref(interactor->GetEffectable()); }

    // In spider_trees.cpp.
    /// Hops with that chance at every check.
    engine::bt::Tree BuildHopping(float secondsToCheck, float chance);
    engine::bt::Tree BuildJumpTree();
    engine::bt::Tree BuildPatrolTree();
    engine::bt::Tree BuildNormalTree();
    engine::bt::Tree BuildCrazyTree();
    bool MoveToRandomPosition();
    bool IsReadyToLeap() const;
    bool FindHead();
    void MoveNearTarget();
    bool HasReachedDestination() const;

    engine::Ref<CharacterValueList> humanList;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<InteractorBase> interactor;
    engine::Ref<AIPositionHandler> aiPositionHandler;
    engine::Ref<CharacterDetector> characterDetector;
    float dampLocomotion = 0.15f;  ///< Seconds.
    engine::Curve jumpAnimation;   ///< The hop's easing, which has to come back to 0.
    float jumpHeight = 0.3f;
    engine::Ref<engine::Outline> outline;
    bool isMad = false;
    bool canJump = true;

    SpiderData data;
    engine::bt::Tree normalTree;
    engine::bt::Tree crazyTree;
    bool wasMad = false;   ///< At the last tick.
    bool wasHeld = false;  ///< Mad, and in a household object, in the last frame.
    engine::Quat lastRotation{0, 0, 0, 0};
    float lastMadTime = 0;
};

}  // namespace Quorvel::Skitterden
