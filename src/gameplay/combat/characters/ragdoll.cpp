/*
 * Replaces an animated model with physics bodies, lets them come to rest, then freezes them and,
 * if auto-destroy is on, sinks the object until it is out of view and destroys it. OnCreate
 * collects the renderers and bodies that the later steps loop over, so it has to run before
 * ActivateRagdoll. The hidden model is shown again when the ragdoll is destroyed.
 */
#include "gameplay/combat/characters/ragdoll.h"

#include "engine/core/time.h"
#include "engine/motion/transform_tweens.h"
#include "engine/scene/describe.h"
#include "sdk/utilities/quorvel_extensions.h"

using namespace engine;

ENGINE_TYPE(Ragdoll);

namespace {

constexpr float kStillSqrDistance = 1e-10f;
constexpr float kSettleSeconds = 1;
constexpr float kSinkDepth = 50;
constexpr float kSinkSpeed = 3;

}  // namespace

void Ragdoll::Describe(Type<Ragdoll>& type) {
    type.Field("ragdollRoot", &Ragdoll::ragdollRoot).Field("IsAutoDestroy", &Ragdoll::isAutoDestroy);
}

void Ragdoll::OnCreate() {
    std::ranges::copy(GetAllInChildren<MeshRenderer>(Inactive::Include), std::back_inserter(ragdollRenderers));
    std::ranges::copy(GetAllInChildren<Rigidbody>(Inactive::Include), std::back_inserter(rigidbodies));
}

void Ragdoll::ActivateRagdoll(Ref<Animator> animator) {
    characterAnimator = animator;
    if (animator) {
        // The pose is copied before the root is switched on below, so the bodies begin where the
        // animation left the limbs.
        QuorvelExtensions::CopyTransformRecursively(*ragdollRoot, animator->GetTransform());
        GetTransform().SetPosition(animator->GetTransform().Position());
        animator->GetObject().SetActive(false);
    }
    ragdollRoot->GetObject().SetActive(true);
    for (const auto& renderer : ragdollRenderers) Run(Settle(renderer));
}

void Ragdoll::AddForceAtPosition(Vec3 force, Vec3 position, float radius) {
    for (const auto& body : rigidbodies) {
        body->AddExplosionForce(Length(force), position, radius, 0, ForceMode::Impulse);
    }
}

Routine Ragdoll::Settle(Ref<MeshRenderer> renderer) {
    Vec3 center = renderer->GetBounds().Center();
    for (float stillFor = 0; stillFor < kSettleSeconds;) {
        co_await NextFixedStep();
        const Vec3 before = std::exchange(center, renderer->GetBounds().Center());
        // One step with a larger move starts the count over. With a fixed step of 0.02 s, about 50
        // still steps in a row are needed.
        stillFor = SqrDistance(before, center) < kStillSqrDistance ? stillFor + Time::FixedStep() : 0;
    }
    // Kinematic bodies no longer answer to gravity or impulses, which would work against the
    // sinking.
    for (const auto& body : rigidbodies) body->SetKinematic(true);
    if (!isAutoDestroy || IsTweening(GetTransform())) co_return;

    const float bottom = GetTransform().Position().y - kSinkDepth;
    // The last argument is a speed here, not a duration: 50 units at 3 per second take about 17
    // seconds.
    TweenPosition(GetTransform(), Axis::Y, bottom, kSinkSpeed).SpeedBased().Ease(Ease::InOutQuad);
    renderer->BecameInvisible().Add(this, [this] { Destroy(GetObject()); });
}

void Ragdoll::OnDestroy() {
    if (characterAnimator) characterAnimator->GetObject().SetActive(true);
}
