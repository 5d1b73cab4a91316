/*
 * Hides a hand at its underground point when created, and sends it up with an effect at the first
 * entry of a tagged object.
 */
#include "gameplay/combat/props/hand_trigger.h"

#include "engine/motion/transform_tweens.h"
#include "engine/scene/describe.h"

using namespace engine;

ENGINE_TYPE(HandTrigger);

constexpr float kSpringSeconds = 0.2f;

void HandTrigger::Describe(Type<HandTrigger>& type) {
    type.Required("hand", &HandTrigger::hand)
        .Required("undergroundPosition", &HandTrigger::undergroundPosition)
        .Required("fx", &HandTrigger::fx);
}

void HandTrigger::OnCreate() {
    // Must be saved before the hand moves, or the place to return to is lost.
    onGroundPosition = hand->Position();
    hand->SetPosition(undergroundPosition->Position());
}

void HandTrigger::OnTriggerEnter(Collider& other) {
    if (!other.GetObject().HasTag("Player")) return;
    TweenPosition(hand, onGroundPosition, kSpringSeconds);
    fx->Play();
    // Removes only this component, so later entries do nothing while the hand stays up.
    Destroy(this);
}
