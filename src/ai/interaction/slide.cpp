/*
 * Sends a rider down the path, lets them off at the end and puts the carriage back in one step,
 * ready for the next.
 */
#include "ai/interaction/slide.h"

#include "engine/scene/describe.h"

using namespace engine;

ENGINE_TYPE(Slide);

void Slide::OnCreate() {
    PathRide::OnCreate();
    startPos = train->Position();
    startEulerAngle = train->EulerAngles();
}

bool Slide::Interact(IInteractor* interactor) {
    // The isGoing test comes first, since ExpectRider would replace the rider who is under way.
    if (isGoing || !ExpectRider(interactor)) return false;
    InteractTutorial();
    StartEffect();
    return true;
}

void Slide::StartEffect() {
    if (effectable) SetOff();
}

void Slide::EndEffect() {
    CheckToShowTutorial();
    if (effectable) {
        Transform& body = effectable->MovedTransform();
        // Levels the body but keeps its heading, so {20, 90, 5} becomes {0, 90, 0}. This has to
        // precede Alight, which clears effectable.
        body.SetEulerAngles({0, body.EulerAngles().y, 0});
    }
    Alight();
    train->SetPose(startPos, Euler(startEulerAngle));
    ShowRunning(false);
    isGoing = false;
}
