/*
 * A seat claims the wheel, boards its rider and then has the wheel turn; on arrival the wheel ends
 * that seat's ride and is free again. All its seats share the one `isGoing` flag, which bars any
 * other use in between.
 */
#include "ai/interaction/ferris.h"

#include "engine/motion/transform_tweens.h"
#include "engine/scene/describe.h"

using namespace engine;

ENGINE_TYPE(FerrisBox);
ENGINE_TYPE(Ferris);

constexpr float kQuarterTurn = 90;
/// A seat at least this far along the wheel's own x gets two quarter turns, and any other gets one.
constexpr float kHalfTurnFromX = 8.67f;

void FerrisBox::Describe(Type<FerrisBox>& type) {
    type.Base<Ride>()
        .Found("ferris", &FerrisBox::ferris, Where::Parents)
        .Required("sitPos", &FerrisBox::sitPos)
        .Required("outPos1", &FerrisBox::outPos1);
}

bool FerrisBox::CanInteract() const {
    return !ferris->IsGoing();
}

bool FerrisBox::Interact(IInteractor* interactor) {
    if (!CanInteract()) return false;
    const bool hasRider = ExpectRider(interactor);
    InteractTutorial();
    StartEffect();
    return hasRider;
}

void FerrisBox::StartEffect() {
    // Claimed before boarding, since `StartRotate` runs only once that is over and a second seat
    // could otherwise start meanwhile.
    ferris->SetIsGoing(true);
    Board(GetTransform(), *sitPos, [this] {
        ShowRunning(true);
        ferris->StartRotate(*this);
    });
}

void FerrisBox::EndEffect() {
    CheckToShowTutorial();
    Alight();
    ShowRunning(false);
}

void Ferris::Describe(Type<Ferris>& type) {
    type.Required("ferrisPivot", &Ferris::ferrisPivot)
        .Required("ferrisBoxes", &Ferris::ferrisBoxes)
        .Required("speed", &Ferris::speed);
}

void Ferris::StartRotate(FerrisBox& interactiveBox) {
    isGoing = true;
    currentBox = interactiveBox;
    rotateEndValue = ferrisPivot->LocalEulerAngles();
    const float past = Repeat(rotateEndValue.z, kQuarterTurn);
    // Rounds to the nearest right angle, so that errors do not add up over many turns. A pivot at
    // 100 has an offset of -10 and one at 80 has +10; with one quarter turn both end at 180.
    offsetAngle = past >= kQuarterTurn / 2 ? kQuarterTurn - past : -past;
    const bool halfTurn = GetTransform().InverseTransformPoint(interactiveBox.Position()).x >= kHalfTurnFromX;
    rotateEndValue.z += (halfTurn ? 2 : 1) * kQuarterTurn + offsetAngle;

    TweenEulerAngles(ferrisPivot, rotateEndValue, speed, Space::Local, Turn::Full)
        .SpeedBased()
        .Ease(Ease::Linear)
        .OnUpdate(this, [this] { LevelSeats(); })
        .OnComplete(this, [this] { Arrive(); });
}

void Ferris::LevelSeats() {
    for (const auto& seat : ferrisBoxes) seat->GetTransform().SetRotation(GetTransform().Rotation());
}

void Ferris::Arrive() {
    if (!currentBox) return;
    for (const auto& seat : ferrisBoxes) seat->CheckToShowTutorial();
    // The wheel is released last, so no new ride can begin while this one is being ended.
    currentBox->EndEffect();
    currentBox = nullptr;
    isGoing = false;
}
