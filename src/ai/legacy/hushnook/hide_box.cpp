/*
 * Lets one hider at a time sit in a box with lids, and lets a seeker open or close it. A hider
 * jumps in, the lids shut over it and a countdown starts; it comes out when the time is up, when
 * it interacts again, or when another opens the box or takes its place. `currentState` changes
 * only once the lids have come to rest.
 */
#include "ai/legacy/hushnook/hide_box.h"

#include "engine/motion/transform_tweens.h"

namespace Corvale::Hushnook {

using namespace engine;

ENGINE_TYPE(HideBox);

namespace {

constexpr float kLidSeconds = 0.5f;
constexpr float kJumpSeconds = 0.25f;
constexpr float kJumpPower = 1;
/// Until the lids are far enough open to pass.
constexpr float kJumpDelay = 0.25f;

}  // namespace

void HideBox::Describe(Type<HideBox>& type) {
    type.Base<Effector>()
        .Required("sitPos", &HideBox::sitPos)
        .Required("outPos", &HideBox::outPos)
        .Field("boxLid1", &HideBox::boxLid1)
        .Field("boxLid2", &HideBox::boxLid2)
        .Field("boxLid1Rotate", &HideBox::boxLid1Rotate)
        .Field("boxLid2Rotate", &HideBox::boxLid2Rotate)
        .Field("maxTimeInBox", &HideBox::maxTimeInBox);
}

void HideBox::Glow(bool isGlow) {
    if (outline) outline->SetEnabled(isGlow);
}

bool HideBox::Interact(IInteractor* interactor) {
    if (!CanInteract() || !interactor || !interactor->GetEffectable()) return false;
    effectable = interactor->GetEffectable();
    if (effectable.As<IHider>()) {
        Hide(*effectable);
    } else {
        Seek();
    }
    return true;
}

void HideBox::Hide(IEffectable& hider) {
    const bool closed = currentState == HideBoxState::Close;
    if (effectableInside == &hider) {
        // While the box is open, it is still on its way in.
        if (closed) Open();
        return;
    }
    // Whoever is inside leaves first, since `PushOut` still needs the old occupant and its cached
    // parent, which are overwritten below.
    if (closed) {
        Open();
    } else {
        PushOut();
    }

    Transform& body = hider.MovedTransform();
    effectableInside = hider;
    oldParentCache = body.Parent();
    hider.StartBlockMover(*this);
    SpawnFxSmoke(body);
    body.SetParent(&GetTransform());
    // From a closed box the jump waits 0.25 seconds and takes 0.25, landing as the lids finish
    // their 0.5.
    TweenJump(body, sitPos->LocalPosition(), kJumpPower, kJumpSeconds, Space::Local)
        .Delay(closed ? kJumpDelay : 0)
        .OnComplete(this, [this] {
            MoveLids(HideBoxState::Close);
            ForceStopCountdown();
            timerCoroutine = Run(CountDown());
        });
}

void HideBox::Seek() {
    const bool open = currentState == HideBoxState::Open;
    if (open) MoveLids(HideBoxState::Close);
    FinishedInteraction.Raise(*this);
    if (!open) Open();
}

void HideBox::Open() {
    MoveLids(HideBoxState::Open);
    PushOut();
}

void HideBox::MoveLids(HideBoxState state) {
    isActionOpenOrClose = true;
    lids.Kill();
    Sequence motion(this);
    // Keeps the motion at its full length even with no lids set, so the state still changes on
    // time.
    motion.AppendInterval(kLidSeconds);
    for (const auto& [lid, open] : {std::pair(boxLid1, boxLid1Rotate), std::pair(boxLid2, boxLid2Rotate)}) {
        if (lid) {
            motion.Join(
                TweenRotation(lid, state == HideBoxState::Open ? Euler(open) : Quat{}, kLidSeconds, Space::Local));
        }
    }
    lids = motion.OnComplete(this, [this, state] {
        currentState = state;
        isActionOpenOrClose = false;
    });
}

void HideBox::PushOut() {
    // Emptied at once, so a second call does nothing; the landing callback keeps its own reference
    // to the hider.
    const Ref<IEffectable> hider = std::exchange(effectableInside, nullptr);
    if (!hider) return;
    ForceStopCountdown();
    Transform& body = hider->MovedTransform();
    SpawnFxSmoke(body);
    // Drops a jump into the box that is still under way, which would otherwise pull against the
    // jump out.
    KillTweens(body);
    body.SetParent(oldParentCache);
    TweenJump(body, outPos->Position(), kJumpPower, kJumpSeconds).Delay(kJumpDelay).OnComplete(this, [this, hider] {
        EndMoverAndClearEffectable(hider);
        FinishedInteraction.Raise(*this);
    });
}

Routine HideBox::CountDown() {
    // Time is counted by frame lengths, and the box opens on the first frame that takes the timer
    // below zero.
    for (timerInBox = maxTimeInBox; timerInBox >= 0; timerInBox -= Time::Delta()) co_await NextFrame();
    Open();
}

}  // namespace Corvale::Hushnook
