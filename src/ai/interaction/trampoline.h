#pragma once

#include "ai/interaction/ride.h"
#include "engine/math/curve.h"

/// Throws its user from where it stands to `destination`. A shot does nothing.
class Trampoline final : public Ride {
public:
    static void Describe(engine::Type<Trampoline>& type);

    bool CanInteract() const override { return !isGoing; }
    bool Interact(IInteractor* interactor) override;
    void StartEffect() override;
    void EndEffect() override;

private:
    const engine::Transform& Exit() const override { return destination->GetTransform(); }

    engine::Ref<engine::Object> destination;
    float jumpPower = 5;  ///< Metres.
    float duration = 3;   ///< Seconds.
    engine::Curve curve;  ///< The jump's ease.

    bool isGoing = false;
};
