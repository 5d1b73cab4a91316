#pragma once

#include "ai/legacy/hushnook/effectable.h"
#include "engine/motion/tween.h"

namespace Corvale::Hushnook {

/// A box that takes a hider for a limited time. Anyone else who uses it opens or closes it, and opening turns the
/// hider out.
class HideBox final : public Effector {
public:
    enum class HideBoxState { Close, Open };

    static void Describe(engine::Type<HideBox>& type);

    bool IsHidebox() const override { return true; }
    bool CanInteract() const override { return !isActionOpenOrClose; }
    bool Interact(IInteractor* interactor) override;
    void Glow(bool isGlow) override;
    void StartEffect() override {}
    void EndEffect() override {}
    void UpdatePlayerButton(Character&) {}
    void ForceStopCountdown() { timerCoroutine.Stop(); }

    IEffectable* EffectableInside() const { return effectableInside; }
    HideBoxState CurrentState() const { return currentState; }

    /// A seeker has used it, or a hider has landed outside. It hides the `Effector`'s event, which names the user.
    engine::Event<IInteractable&> FinishedInteraction;

private:
    void Hide(IEffectable& hider);
    void Seek();
    void Open();
    void MoveLids(HideBoxState state);
    void PushOut();
    engine::Routine CountDown();

    engine::Ref<engine::Transform> sitPos;
    engine::Ref<engine::Transform> outPos;
    engine::Ref<engine::Transform> boxLid1;
    engine::Ref<engine::Transform> boxLid2;
    engine::Vec3 boxLid1Rotate;  ///< When open; closed is zero.
    engine::Vec3 boxLid2Rotate;
    float maxTimeInBox = 10;

    HideBoxState currentState = HideBoxState::Close;
    engine::Ref<IEffectable> effectableInside;
    float timerInBox = 0;
    engine::RoutineHandle timerCoroutine;
    engine::Ref<engine::Transform> oldParentCache;  ///< The hider's.
    bool isActionOpenOrClose = false;
    engine::Tween lids;
};

}  // namespace Corvale::Hushnook
