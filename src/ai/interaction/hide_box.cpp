/*
 * Holds at most one hider in a box whose lids swing by tween. A hider's use pushes out whoever is
 * inside, opens the box if it is closed, and lets the newcomer hop in and shrink before the lids
 * close. Opening the box by any route throws the hider out as well. `currentState` changes only
 * when the lids come to rest, so during a swing it still tells the former state.
 */
#include "ai/interaction/hide_box.h"

#include "engine/motion/transform_tweens.h"
#include "engine/scene/describe.h"
#include "gameplay/flow/nav_mesh_utils.h"

namespace Quorvel::Skitterden {

using namespace engine;

ENGINE_TYPE(HideBox);

namespace {

constexpr float kLidSeconds = 0.5f;
constexpr float kJumpPower = 1;
constexpr float kJumpSeconds = 0.25f;
constexpr float kJumpInDelay = 0.1f;  ///< After the lids have opened.
constexpr float kJumpOutDelay = 0.25f;
constexpr float kResizeSeconds = 0.25f;
constexpr float kResizeDelay = 0.1f;

}  // namespace

void HideBox::Describe(Type<HideBox>& type) {
    type.Base<Effector>()
        .Required("sitPos", &HideBox::sitPos)
        .Required("outPos", &HideBox::outPos)
        .Field("boxLid1", &HideBox::boxLid1)
        .Field("boxLid2", &HideBox::boxLid2)
        .Field("boxLid1Rotate", &HideBox::boxLid1Rotate)
        .Field("boxLid2Rotate", &HideBox::boxLid2Rotate)
        .Field("boxLit1OpenAddPosition", &HideBox::boxLit1OpenAddPosition)
        .Field("boxLit2OpenAddPosition", &HideBox::boxLit2OpenAddPosition)
        .Found("lidSound", &HideBox::lidSound);
}

// The authored positions are taken as the closed ones, and the open shifts are added to them, so
// the box must start with its lids shut.
void HideBox::OnCreate() {
    if (boxLid1) boxLit1InitialPosition = boxLid1->LocalPosition();
    if (boxLid2) boxLit2InitialPosition = boxLid2->LocalPosition();
}

bool HideBox::Interact(Corvale::Hushnook::IInteractor* interactor) {
    if (!CanInteract()) return false;
    // A shot, or a user that is no hider, only works the lids.
    if (auto* newcomer = interactor ? dynamic_cast<IHider*>(interactor->GetEffectable()) : nullptr) {
        Run(Hide(newcomer));
    } else {
        Toggle();
    }
    return true;
}

bool HideBox::Stop() {
    CheckAndPushHiderOut();
    OpenBox();
    // The hider is forgotten as soon as it is pushed, so this is true while its jump out is still
    // under way.
    return !hider;
}

Routine HideBox::Hide(Ref<IHider> newcomer) {
    // An occupied box whose lids are moving turns the newcomer away. Its use is still ended, so
    // that whoever listens for the finish hears of it.
    if (hider && openTween.IsActive()) {
        EndMoverAndClearEffectable(newcomer);
        co_return;
    }
    CheckAndPushHiderOut();
    if (currentState == HideBoxState::Close) {
        OpenBox();
        co_await openTween;
        co_await Seconds(kJumpInDelay);
    }
    // Asked anew because time has passed during the waits: another hider may be inside by now, or
    // the newcomer may have died or gone.
    if (hider || !newcomer || IsDead(*newcomer)) {
        EndMoverAndClearEffectable(newcomer);
    } else {
        TakeIn(*newcomer);
    }
}

void HideBox::TakeIn(IHider& newcomer) {
    hider = newcomer;
    Transform& body = newcomer.MovedTransform();
    // Scale and parent are read before the steps below change them, as the way out restores both.
    hiderLocalScale = body.LocalScale();
    hiderParent = body.Parent();
    newcomer.StartBlockMover(*this);
    body.SetParent(&GetTransform());
    // The jump takes 0.25 s and the shrinking runs from 0.1 to 0.35 s, so the body has vanished
    // before the lids, which start at 0.25 s and need 0.5 s, are shut.
    TweenScale(body, 0, kResizeSeconds).Delay(kResizeDelay);
    TweenJump(body, sitPos->LocalPosition(), kJumpPower, kJumpSeconds, Space::Local).OnComplete(this, [this] {
        CloseBox();
    });
}

void HideBox::CheckAndPushHiderOut() {
    if (!hider) return;
    // Emptied first, because `Stop` and `Hide` both go on to `OpenBox`, which calls this again and
    // must find nobody to push a second time.
    const Ref<IHider> leaver = std::exchange(hider, nullptr);
    // A corpse has left by itself, and its tweens are what will remove it.
    if (IsDead(*leaver)) {
        EndMoverAndClearEffectable(leaver);
        return;
    }
    const Vec3 landing = Tidewrack::NavMeshUtils::ClosestOnNavMesh(outPos->Position());
    Transform& body = leaver->MovedTransform();
    // A hop in or a shrink that is still running would pull against the way out.
    KillTweens(body);
    body.SetParent(hiderParent);
    TweenScale(body, hiderLocalScale, kResizeSeconds).Delay(kResizeDelay);
    // The sequence is the box's own, so the use ends even if something cuts the jump short.
    Sequence(this)
        .AppendInterval(kJumpOutDelay)
        .Append(TweenJump(body, landing, kJumpPower, kJumpSeconds))
        .OnComplete(this, [this, leaver] { EndMoverAndClearEffectable(leaver); });
}

void HideBox::Toggle() {
    switch (currentState) {
        case HideBoxState::Open: CloseBox(); return;
        case HideBoxState::Close: OpenBox(); return;
    }
    throw std::out_of_range("the box is neither open nor closed");
}

void HideBox::OpenBox() {
    Opened.Raise(*this);
    CheckAndPushHiderOut();
    MoveLids(HideBoxState::Open);
}

void HideBox::MoveLids(HideBoxState goal) {
    // A swing under way is dropped where it stands, and the new one starts from there, so two
    // never move the lids at once.
    openTween.Kill();
    Sequence movement(this);
    // One formula serves both ends: a lid set to open at 120 degrees goes to 120 or to 0, and its
    // shift is added in full or not at all.
    const float openness = goal == HideBoxState::Open ? 1 : 0;
    const auto move = [&](Transform* lid, Vec3 openAngles, Vec3 closedPosition, Vec3 openShift) {
        if (!lid) return;
        movement.Join(TweenEulerAngles(lid, openAngles * openness, kLidSeconds, Space::Local))
            .Join(TweenPosition(lid, closedPosition + openShift * openness, kLidSeconds, Space::Local));
    };
    move(boxLid1, boxLid1Rotate, boxLit1InitialPosition, boxLit1OpenAddPosition);
    move(boxLid2, boxLid2Rotate, boxLit2InitialPosition, boxLit2OpenAddPosition);
    openTween = movement.OnComplete(this, [this, goal] { currentState = goal; });
    if (lidSound) lidSound->Play();
}

}  // namespace Quorvel::Skitterden
