#pragma once

#include "ai/interaction/effector.h"

/// A household object that takes a user's body somewhere and drops it at an exit. A ride runs to its end whatever
/// becomes of the rider, so it is always free again afterwards.
class Ride : public Effector {
public:
    static void Describe(engine::Type<Ride>& type);

    void Glow(bool isGlow) final { outline->SetEnabled(isGlow); }

protected:
    using IInteractor = Corvale::Hushnook::IInteractor;

    /// Makes the interactor's body the rider, and blocks it. False when there is no body.
    bool TakeRider(IInteractor* interactor);
    /// `TakeRider` that logs a missing body.
    bool ExpectRider(IInteractor* interactor);
    /// Hops the rider to `sitPos`, a child of `vehicle`, and then calls `setOff`; at once if there is no rider.
    /// The rider boards facing the world's +z, so that is the way a vehicle should face at rest.
    void Board(engine::Transform& vehicle, const engine::Transform& sitPos, std::function<void()> setOff);
    /// Hops the rider, if any, to the exit, and ends that one's use on landing. The next can board meanwhile.
    void Alight();
    void ShowRunning(bool running);

private:
    virtual const engine::Transform& Exit() const = 0;

    /// Lets go of a rider who has died.
    void Update() final;

    engine::Ref<engine::Object> whileRunning;  ///< Sounds and effects, active while the ride moves.

    engine::Ref<engine::Transform> cacheOldParent;
};
