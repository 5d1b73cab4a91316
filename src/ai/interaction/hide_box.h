#pragma once

#include "ai/interaction/effector.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/tween.h"

namespace Quorvel::Skitterden {

/// A box with up to two lids, in which one spider can hide. Any other use, a shot included, opens or closes it, and
/// opening it turns the spider out.
class HideBox final : public Effector {
public:
    enum class HideBoxState { Close, Open };

    static void Describe(engine::Type<HideBox>& type);

    bool CanInteract() const override { return !openTween.IsPlaying(); }
    bool Interact(Corvale::Hushnook::IInteractor* interactor) override;
    void Glow(bool isGlow) override { outline->SetEnabled(isGlow); }
    void StartEffect() override { OpenBox(); }
    void EndEffect() override { CloseBox(); }
    bool Stop() override;

    engine::Event<HideBox&> Opened;  ///< The lids are starting to open.
    engine::Event<HideBox&> Closed;  ///< Never raised.

private:
    void OnCreate() override;
    engine::Routine Hide(engine::Ref<IHider> newcomer);
    void TakeIn(IHider& newcomer);
    void CheckAndPushHiderOut();
    void Toggle();
    void OpenBox();
    void CloseBox() { MoveLids(HideBoxState::Close); }
    void MoveLids(HideBoxState goal);

    engine::Ref<engine::Transform> sitPos;  ///< A child of the box.
    engine::Ref<engine::Transform> outPos;
    engine::Ref<engine::Transform> boxLid1;
    engine::Ref<engine::Transform> boxLid2;
    engine::Vec3 boxLid1Rotate;  ///< Local Euler angles when open.
    engine::Vec3 boxLid2Rotate;
    engine::Vec3 boxLit1OpenAddPosition;  ///< How far it has shifted when open.
    engine::Vec3 boxLit2OpenAddPosition;
    engine::Ref<engine::AudioSource> lidSound;

    engine::Tween openTween;                          ///< The lids' movement, either way.
    HideBoxState currentState = HideBoxState::Close;  ///< Changes only when a movement completes.
    engine::Ref<IHider> hider;
    engine::Ref<engine::Transform> hiderParent;
    engine::Vec3 hiderLocalScale;
    engine::Vec3 boxLit1InitialPosition;
    engine::Vec3 boxLit2InitialPosition;
};

}  // namespace Quorvel::Skitterden
