/*
 * Runs an insect's flight as a cycle of four states, one step per frame from Update. Only the
 * model's height changes, while the agent merely gets faster or slower. Idle and level flight end
 * by timers; the climb and the descent end in the completion callbacks of their tweens, which set
 * the next state. At death CockroachOnDie halts this cycle and lowers the model itself.
 */
#include "ai/insects/cockroach_spider.h"

#include "engine/core/time.h"
#include "engine/motion/transform_tweens.h"
#include "engine/physics/collider.h"
#include "engine/scene/describe.h"
#include "sdk/utilities/quorvel_extensions.h"

using namespace engine;

constexpr float kDropSeconds = 0.3f;

ENGINE_TYPE(CockroachSpider);
ENGINE_TYPE(CockroachOnDie);

void CockroachSpider::Describe(Type<CockroachSpider>& type) {
    type.Found("navMeshAgent", &CockroachSpider::navMeshAgent)
        .Found("animator", &CockroachSpider::animator, Where::Children)
        .Required("model", &CockroachSpider::model)
        .Field("checkIntervalRange", &CockroachSpider::checkIntervalRange)
        .Field("chanceToFly", &CockroachSpider::chanceToFly)
        .Field("flyTimeRange", &CockroachSpider::flyTimeRange)
        .Field("flyUpTime", &CockroachSpider::flyUpTime)
        .Field("flyDownTime", &CockroachSpider::flyDownTime)
        .Field("walkSpeed", &CockroachSpider::walkSpeed)
        .Field("flyHeightRange", &CockroachSpider::flyHeightRange)
        .Field("flySpeed", &CockroachSpider::flySpeed);
}

void CockroachSpider::Update() {
    switch (flyingState) {
        case FlyingState::Idle: ConsiderTakingOff(); break;
        case FlyingState::FlyingUp: FlyUp(); break;
        case FlyingState::Flying: FlyLevel(); break;
        case FlyingState::FlyingDown: FlyDown(); break;
    }
    // The descent already counts as slow, so the agent brakes while the model comes down. Speed
    // changes by at most the acceleration times the frame time: from 2.5 to 10 at an acceleration
    // of 5 takes 1.5 s.
    const bool fast = flyingState == FlyingState::FlyingUp || flyingState == FlyingState::Flying;
    navMeshAgent->SetSpeed(
        MoveTowards(navMeshAgent->Speed(), fast ? flySpeed : walkSpeed, navMeshAgent->Acceleration() * Time::Delta()));
}

// The tweens' callbacks hold `this`, so they must not run on after the component is gone.
void CockroachSpider::OnDestroy() {
    flyingUpTween.Kill();
    flyingDownTween.Kill();
}

void CockroachSpider::ConsiderTakingOff() {
    // An interval is kept until a take-off succeeds; a failed roll only restarts the clock. If 4 s
    // is drawn, it rolls every 4 s until a value falls below `chanceToFly`. The very first roll
    // does not wait, since `lastCheckTime` starts at minus infinity.
    if (checkInterval < 0) checkInterval = QuorvelExtensions::Random(checkIntervalRange);
    if (Time::Now() - lastCheckTime < checkInterval) return;
    lastCheckTime = Time::Now();
    if (Random::Value() >= chanceToFly) return;
    flyingState = FlyingState::FlyingUp;
    AnimateFlight(true);
    checkInterval = -1;
}

void CockroachSpider::FlyUp() {
    if (!flyingUpTween.IsActive()) {
        // Reads `flyHeight` at each step and not when the tween is built, so a reused tween
        // follows the height drawn for the current flight.
        const auto climb = [this](float t) { SetModelHeight(Mix(initialHeight, flyHeight, t)); };
        flyingUpTween = TweenFromTo(model, 0.0f, 1.0f, flyUpTime, climb).Reusable().OnComplete(this, [this] {
            flyingState = FlyingState::Flying;
            isFlyingStarted = false;
        });
    }
    // This state is visited every frame, but the height is drawn and the tween restarted only on
    // the first visit. The completion callback clears the flag for the next flight.
    if (std::exchange(isFlyingStarted, true)) return;
    flyHeight = QuorvelExtensions::Random(flyHeightRange);
    flyingUpTween.Restart();
}

void CockroachSpider::FlyLevel() {
    if (flyTime < 0) flyTime = QuorvelExtensions::Random(flyTimeRange);
    if (flyTimeElapsed > flyTime) {
        flyingState = FlyingState::FlyingDown;
        flyTimeElapsed = 0;
        flyTime = -1;
    } else {
        flyTimeElapsed += Time::Delta();
    }
}

void CockroachSpider::FlyDown() {
    if (!flyingDownTween.IsActive()) {
        const auto descend = [this](float t) { SetModelHeight(Mix(flyHeight, initialHeight, t)); };
        flyingDownTween = TweenFromTo(model, 0.0f, 1.0f, flyDownTime, descend).Reusable().OnComplete(this, [this] {
            flyingState = FlyingState::Idle;
            isFlyingDownStarted = false;
            AnimateFlight(false);
        });
    }
    if (!std::exchange(isFlyingDownStarted, true)) flyingDownTween.Restart();
}

void CockroachSpider::SetModelHeight(float height) {
    model->SetLocalPosition(QuorvelExtensions::Set(model->LocalPosition(), {.y = height}));
}

void CockroachSpider::AnimateFlight(bool flying) {
    animator->SetBool("Fly", flying);
    animator->SetBool("Run", !flying);
}

void CockroachOnDie::Describe(Type<CockroachOnDie>& type) {
    type.Found("characterHealth", &CockroachOnDie::characterHealth)
        .Found("cockroachSpider", &CockroachOnDie::cockroachSpider);
}

void CockroachOnDie::OnCreate() {
    initialPosition = cockroachSpider->Model().LocalPosition();
    characterHealth->OnDie.Add(this, &CockroachOnDie::OnDie);
}

void CockroachOnDie::OnDie() {
    Transform& model = cockroachSpider->Model();
    // Has to come before the drop, or it would end that tween as well. It clears away a climb or
    // descent that would go on setting the height.
    KillTweens(model);
    TweenPosition(model, initialPosition, kDropSeconds, Space::Local);
    // Stops Update, so that no flight state moves the model while it drops.
    cockroachSpider->SetEnabled(false);
    // The collider flies with the model, where the insect's own death does not look for it.
    if (auto* collider = model.Get<Collider>()) collider->SetEnabled(false);
}
