/*
 * Declares the ogre and its blackboard. Update ticks the tree, which works on the blackboard,
 * while two flags tell it whether a scream or an attack is still playing. Scream and Attack set
 * these flags, and the matching finish methods must be called to clear them.
 */
#pragma once

#include "ai/legacy/brawler.h"
#include "ai/legacy/monster_data.h"

namespace Tidewrack {

class Ogre;

class OgreData final : public MonsterData<Ogre> {
public:
    // The text of the exception that SetOwner throws for an owner of another type.
    OgreData() : MonsterData("Owner can only be a type of Ogre") {}

    Ogre& GetOgre() const;
};

/// Patrols until someone comes near or hits it; then it screams, and charges.
class Ogre final : public Brawler<Character> {
public:
    static constexpr int AttackStyleCount = 2;

    static void Describe(engine::Type<Ogre>& type);

    bool IsScreaming() const { return isScreaming; }
    bool IsAttacking() const { return isAttacking; }
    void Scream();
    void OnScreamFinished();
    /// False while an attack is playing.
    bool Attack();
    void OnAttackFinished();

private:
    void OnCreate() override;
    void OnEnable() override { lastRotation = GetTransform().Rotation(); }
    void Update() override { behaviorTree.Tick(); }
    void LateUpdate() override;
    void OnHit() override;
    engine::Routine SlowDown();
    engine::bt::Tree BuildTree();

    float speedNormal = 2;
    float speedAttack = 2.5f;
    engine::Ref<PatrolArea> patrolArea;
    engine::Ref<CharacterValueList> targetSO;

    OgreData data;
    // Declared after data, so it is destroyed before the data its nodes were built with.
    engine::bt::Tree behaviorTree;
    engine::Quat lastRotation;
    engine::RoutineHandle hitSlowCoroutine;
    bool isScreaming = false;
    bool isAttacking = false;
};

}  // namespace Tidewrack
