#pragma once

#include "ai/interaction/ride.h"

class Ferris;

/// One seat of a ferris wheel. A shot turns the wheel empty.
class FerrisBox final : public Ride {
public:
    static void Describe(engine::Type<FerrisBox>& type);

    bool CanInteract() const override;
    bool Interact(IInteractor* interactor) override;
    void StartEffect() override;
    void EndEffect() override;

    using Effector::CheckToShowTutorial;

private:
    const engine::Transform& Exit() const override { return *outPos1; }

    engine::Ref<Ferris> ferris;
    engine::Ref<engine::Transform> sitPos;  ///< A child of the seat.
    engine::Ref<engine::Transform> outPos1;
};

/// Turns for one seat at a time, from one right angle to another, and keeps all its seats level.
class Ferris final : public engine::Component {
public:
    static void Describe(engine::Type<Ferris>& type);

    bool IsGoing() const { return isGoing; }
    void SetIsGoing(bool value) { isGoing = value; }
    void StartRotate(FerrisBox& interactiveBox);

private:
    void LevelSeats();
    void Arrive();

    engine::Ref<engine::Transform> ferrisPivot;  ///< Turns about its z.
    std::vector<engine::Ref<FerrisBox>> ferrisBoxes;
    float speed = 0;  ///< Degrees a second.

    bool isGoing = false;
    engine::Vec3 rotateEndValue;
    engine::Ref<FerrisBox> currentBox;
    float offsetAngle = 0;  ///< From where the pivot stood to the nearest right angle.
};
