#pragma once

#include "engine/motion/animator.h"
#include "engine/motion/tween.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "gameplay/combat/characters/character_health.h"

/// Makes an insect take off now and then: its model rises and its agent speeds up. Something else has to steer.
class CockroachSpider final : public engine::Component {
public:
    enum class FlyingState { Idle, FlyingUp, Flying, FlyingDown };

    static void Describe(engine::Type<CockroachSpider>& type);

    engine::Transform& Model() const { return *model; }

private:
    void OnCreate() override { initialHeight = model->LocalPosition().y; }
    void Update() override;
    void OnDestroy() override;

    void ConsiderTakingOff();
    void FlyUp();
    void FlyLevel();
    void FlyDown();
    void SetModelHeight(float height);
    void AnimateFlight(bool flying);

    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Transform> model;
    engine::Vec2 checkIntervalRange{2, 10};  ///< Seconds.
    float chanceToFly = 0.715f;
    engine::Vec2 flyTimeRange{5, 10};  ///< Seconds of level flight.
    float flyUpTime = 1;
    float flyDownTime = 1;
    float walkSpeed = 2.5f;
    engine::Vec2 flyHeightRange{1, 2};
    float flySpeed = 10;

    FlyingState flyingState = FlyingState::Idle;
    float initialHeight = 0;
    float flyHeight = 0;
    float lastCheckTime = -engine::kInfinity;
    float checkInterval = -1;  ///< Negative until it is drawn, like `flyTime`.
    engine::Tween flyingUpTween;
    engine::Tween flyingDownTween;
    bool isFlyingStarted = false;
    bool isFlyingDownStarted = false;
    float flyTimeElapsed = 0;
    float flyTime = -1;
};

/// Grounds a flying insect when it dies.
class CockroachOnDie final : public engine::Component {
public:
    static void Describe(engine::Type<CockroachOnDie>& type);

private:
    void OnCreate() override;
    void OnDie();

    engine::Ref<CharacterHealth> characterHealth;
    engine::Ref<CockroachSpider> cockroachSpider;
    engine::Vec3 initialPosition;  ///< The model's, in its parent's space.
};
