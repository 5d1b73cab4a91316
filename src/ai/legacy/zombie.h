#pragma once

#include "ai/legacy/brawler.h"
#include "ai/legacy/monster_data.h"
#include "gameplay/combat/characters/shooter.h"

namespace Tidewrack {

class Zombie;

class ZombieData final : public MonsterData<Zombie> {
public:
    ZombieData() : MonsterData("Owner can only be a type of Zombie") {}

    Zombie& GetZombie() const;
};

/// Stays out of sight until it rises: by itself, on an event, or when it is told to. Then it hunts.
class Zombie final : public Brawler<Shooter> {
public:
    static void Describe(engine::Type<Zombie>& type);

    void RiseUp();
    /// The rising animation has ended.
    bool IsRisen() const { return isRisen; }
    void SetIsRisen(bool value) { isRisen = value; }
    bool IsAttacking() const { return isAttacking; }
    /// False while an attack is playing.
    bool Attack();
    void OnAttackFinished() { Run(Recover()); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
    void OnHit() override { characterAnimator->SetTrigger("Hit"); }
    /// Its object outlives it, for the sake of the dying animation, and must not hunt on unseen.
    void OnDie();
    engine::Routine ShowModelAfter(float seconds);
    engine::Routine Recover();
    engine::bt::Tree BuildTree();

    engine::Vec2 riseUpDelayed{-1};  ///< The least and the most seconds before the model shows; negative for at once.
    engine::Ref<engine::VoidEvent> riseUpEvent;
    bool autoRiseUp = true;
    engine::Ref<PatrolArea> patrolArea;
    engine::Ref<CharacterValueList> targetSO;

    ZombieData data;
    engine::bt::Tree behaviorTree;
    bool isAttacking = false;
    bool isRisen = false;
};

}  // namespace Tidewrack
