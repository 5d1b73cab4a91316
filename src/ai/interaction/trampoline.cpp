/*
 * Throws a user's body to the destination in one jump. Interact takes the body, StartEffect plays
 * a short wind-up and then the jump, and the end of that sequence calls EndEffect, which frees
 * both the body and the trampoline.
 */
#include "ai/interaction/trampoline.h"

#include "engine/motion/transform_tweens.h"
#include "engine/scene/describe.h"

using namespace engine;

ENGINE_TYPE(Trampoline);

// Delay before the throw; with the default duration of 3, a whole use lasts 3.1 seconds.
constexpr float kWindUpSeconds = 0.1f;

void Trampoline::Describe(Type<Trampoline>& type) {
    type.Base<Ride>()
        .Required("destination", &Trampoline::destination)
        .Field("jumpPower", &Trampoline::jumpPower)
        .Field("duration", &Trampoline::duration)
        .Field("curve", &Trampoline::curve);
}

bool Trampoline::Interact(IInteractor* interactor) {
    // TakeRider refuses a missing body without logging it, unlike ExpectRider.
    if (isGoing || !TakeRider(interactor)) return false;
    InteractTutorial();
    StartEffect();
    return true;
}

void Trampoline::StartEffect() {
    if (!effectable) return;
    isGoing = true;
    ShowRunning(true);
    // The sequence is the trampoline's own, so it ends even if the jumper does first.
    Sequence(this)
        .AppendInterval(kWindUpSeconds)
        .Append(TweenJump(effectable->MovedTransform(), Exit().Position(), jumpPower, duration).Ease(curve))
        .OnComplete(this, [this] { EndEffect(); });
}

void Trampoline::EndEffect() {
    CheckToShowTutorial();
    // The rider may have died in the air, in which case Ride::Update has already let go of the
    // body.
    if (effectable) EndMoverAndClearEffectable();
    ShowRunning(false);
    isGoing = false;
}
