#pragma once

#include "ai/legacy/brawler.h"
#include "ai/legacy/multi_animator.h"

namespace Tidewrack {

/// A body with one of several heads. A `FishBrain` beside it decides what it does.
class Fish final : public Brawler<Character> {
public:
    static void Describe(engine::Type<Fish>& type);

    /// Which head it has.
    int Id() const { return id; }
    void Attack();
    void OnAttackFinished() { Run(Recover()); }

    engine::Event<> AttackFinished;  ///< Half a second after the animation.

private:
    void AfterLoad() override;
    void OnCreate() override;
    void LateUpdate() override;
    void OnHit() override;
    void Aim(HitArgument& blow, const Character& victim) const override;
    /// One for each hit, so an earlier one may end a later one's slowness.
    engine::Routine SlowDown();
    engine::Routine Recover();
    void SetPace(float factor);

    engine::Ref<MultiAnimator> multiAnimator;  ///< Its second animator is replaced by the chosen head's.
    // One of each for every head.
    std::vector<engine::Ref<engine::Animator>> fishAnimators;
    std::vector<engine::Ref<Ragdoll>> ragdolls;
    std::vector<engine::Ref<engine::Object>> fishHead;
    engine::Ref<engine::ParticleSystem> fxPrepareAttack;

    float initialSpeed = 0;
    engine::RoutineHandle hitSlowCoroutine;
    int id = 0;
};

}  // namespace Tidewrack
