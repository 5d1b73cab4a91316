/*
 * Opens and closes a canvas by playing authored animations. `PlayOpening` and `PlayClosing`
 * interrupt whatever is running, start the right animation and return it, so that the caller can
 * either attach its callback or complete the animation at once. The callback has to be attached
 * after the interruption, which would otherwise remove it.
 */
#include "ui/framework/tween_transition.h"

#include "engine/scene/describe.h"

namespace Quorvel::Skitterden {

ENGINE_TYPE(TweenTransition);

void TweenTransition::Describe(engine::Type<TweenTransition>& type) {
    type.Required("openAnimation", &TweenTransition::openAnimation)
        .Field("closeAnimation", &TweenTransition::closeAnimation)
        .Field("isCloseRevertedOpen", &TweenTransition::isCloseRevertedOpen);
}

void TweenTransition::Open(Callback callback) {
    WhenCompleted(PlayOpening(), std::move(callback));
}

void TweenTransition::QuickOpen(Callback callback) {
    engine::TweenAnimation& animation = PlayOpening();
    animation.GoTo(animation.Duration());
    animation.Complete();
    // Called directly, as it was never added to `Completed`, so it runs once and before the
    // return.
    if (callback) callback();
}

void TweenTransition::Close(Callback callback) {
    WhenCompleted(PlayClosing(), std::move(callback));
}

void TweenTransition::QuickClose(Callback callback) {
    PlayClosing().Complete();
    if (callback) callback();
}

engine::TweenAnimation& TweenTransition::PlayOpening() {
    Interrupt();
    openAnimation->Play();
    return *openAnimation;
}

engine::TweenAnimation& TweenTransition::PlayClosing() {
    Interrupt();
    // With this flag the opening animation serves both ways and `closeAnimation` may stay unset;
    // without it, `closeAnimation` is dereferenced and must be authored.
    if (isCloseRevertedOpen) {
        openAnimation->PlayBackwards();
        return *openAnimation;
    }
    closeAnimation->Play();
    return *closeAnimation;
}

void TweenTransition::Interrupt() {
    // Either one may be running, so both are stopped; the null check is for the optional closing
    // animation.
    for (engine::TweenAnimation* animation : {openAnimation.Get(), closeAnimation.Get()}) {
        if (!animation) continue;
        animation->Pause();
        animation->Completed.Remove(this);
    }
}

void TweenTransition::WhenCompleted(engine::TweenAnimation& animation, Callback callback) {
    // Added for one completion only, because the same animation plays again at the next opening or
    // closing.
    if (callback) animation.Completed.AddOnce(this, std::move(callback));
}

}  // namespace Quorvel::Skitterden
