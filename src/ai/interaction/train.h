#pragma once

#include "ai/interaction/path_ride.h"

/// Drops its rider at the end of the line, and takes no other until it has run home. A shot sends it off empty.
class Train final : public PathRide {
public:
    static void Describe(engine::Type<Train>& type);

    bool Interact(IInteractor* interactor) override;
    void StartEffect() override { SetOff(); }
    void EndEffect() override;
    /// Also lays the way back: the same line, reversed.
    void GetWayPoints() override;

private:
    void Halt();

    std::vector<engine::Vec3> listPosReverse;  ///< The way home.
};
