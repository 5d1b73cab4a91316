#pragma once

#include "ai/interaction/path_ride.h"

/// Its carriage is back at the top the moment that it reaches the bottom. A shot does nothing.
class Slide final : public PathRide {
public:
    bool Interact(IInteractor* interactor) override;
    void StartEffect() override;
    void EndEffect() override;

private:
    void OnCreate() override;

    engine::Vec3 startPos;
    engine::Vec3 startEulerAngle;
};
