/*
 * Carries a rider out, drops them and runs home empty after a stopover. Interact starts the
 * outward run, EndEffect starts the return, and only the completion of the return clears isGoing.
 */
#include "ai/interaction/train.h"

#include "engine/motion/transform_tweens.h"
#include "engine/scene/describe.h"

using namespace engine;

ENGINE_TYPE(Train);

constexpr float kLevelSeconds = 0.25f;
constexpr float kStopoverSeconds = 2;

void Train::Describe(Type<Train>& type) {
    type.Base<PathRide>().Field("listPosReverse", &Train::listPosReverse);
}

bool Train::Interact(IInteractor* interactor) {
    if (isGoing) return false;
    // Without a body the train still sets off, but the caller is told that the use was not
    // accepted.
    const bool hasRider = ExpectRider(interactor);
    InteractTutorial();
    StartEffect();
    return hasRider;
}

void Train::EndEffect() {
    CheckToShowTutorial();
    Alight();
    Halt();
    RunAlong(listPosReverse)
        .Delay(kStopoverSeconds)
        .OnStart(this, [this] { ShowRunning(true); })
        .OnComplete(this, [this] {
            Halt();
            isGoing = false;
        });
}

void Train::GetWayPoints() {
    PathRide::GetWayPoints();
    listPosReverse.assign(listPos.rbegin(), listPos.rend());
    // The carriage's present place is added last: points A, B, C with a carriage at S give C, B,
    // A, S.
    listPosReverse.push_back(train->LocalPosition());
}

void Train::Halt() {
    ShowRunning(false);
    // Levels pitch and roll and keeps the heading. At a quarter of a second, it is over well
    // before the two-second stopover ends.
    TweenEulerAngles(train, {0, train->EulerAngles().y, 0}, kLevelSeconds);
}
