/*
 * Runs a tween described in content and writes its values to the object's transform or alpha. The
 * tween is built on first use and kept paused until Play or PlayBackwards sets it going; when it
 * is no longer active, the next call through Built makes another from the same fields. Each value
 * it gives passes through Show, which picks the place to write it.
 */
#include "engine/widgets/tween_animation.h"

#include "engine/scene/describe.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/graphic.h"

namespace engine {

ENGINE_TYPE(TweenAnimation);

void TweenAnimation::Describe(Type<TweenAnimation>& type) {
    type.Field("property", &TweenAnimation::property)
        .Field("from", &TweenAnimation::from)
        .Field("to", &TweenAnimation::to)
        .Field("duration", &TweenAnimation::duration)
        .Field("delay", &TweenAnimation::delay)
        .Field("ease", &TweenAnimation::ease)
        .Field("loops", &TweenAnimation::loops)
        .Field("loopMode", &TweenAnimation::loopMode)
        .Field("unscaled", &TweenAnimation::unscaled)
        .Field("autoPlay", &TweenAnimation::autoPlay)
        .Field("onComplete", &TweenAnimation::Completed)
        .Operation("Play", &TweenAnimation::Play)
        .Operation("PlayBackwards", &TweenAnimation::PlayBackwards);
}

void TweenAnimation::Play() {
    const float progress = Built().Progress();
    // At either end it starts over; anywhere between, say at 0.4, it carries on from there.
    if (progress <= 0 || progress >= 1) {
        tween.Restart();
        // Puts the starting value on the object at once, before the tween moves on.
        Show(from);
    }
    tween.PlayForward();
}

void TweenAnimation::PlayBackwards() {
    // At the start there is nothing to run back through, so it first jumps to the end.
    if (Built().Progress() <= 0) tween.GoTo(duration);
    tween.PlayBackwards();
}

void TweenAnimation::Pause() {
    // Does not go through Built, so pausing never creates a tween.
    tween.Pause();
}

void TweenAnimation::GoTo(float seconds) {
    Built().GoTo(seconds);
}

void TweenAnimation::Complete() {
    Built().Complete();
}

void TweenAnimation::OnEnable() {
    if (autoPlay) Play();
}

void TweenAnimation::OnDisable() {
    // Killing it makes the next enabling build a new one. Without autoplay the tween is left alone
    // here.
    if (autoPlay) tween.Kill();
}

const Tween& TweenAnimation::Built() {
    if (!tween.IsActive()) {
        tween = TweenFromTo(this, from, to, duration, [this](Vec3 value) { Show(value); });
        tween.Ease(ease).Delay(delay).Loops(loops, loopMode).Unscaled(unscaled).Reusable();
        tween.OnComplete(this, [this] { Completed.Raise(); }).Pause();
    }
    return tween;
}

void TweenAnimation::Show(Vec3 value) {
    Transform& transform = GetTransform();
    switch (property) {
        case TweenedProperty::Scale: transform.SetLocalScale(value); break;
        case TweenedProperty::Rotation: transform.SetLocalEulerAngles(value); break;
        case TweenedProperty::Position:
            // A widget is placed by its anchors, so its anchored position is moved instead of the
            // local one.
            if (auto* rect = dynamic_cast<RectTransform*>(&transform)) {
                rect->SetAnchoredPosition(value);
            } else {
                transform.SetLocalPosition(value);
            }
            break;
        case TweenedProperty::Alpha:
            // A group fades everything beneath it, so it goes before the object's own graphic.
            // Only x counts for alpha.
            if (auto* group = Get<CanvasGroup>()) {
                group->SetAlpha(value.x);
            } else {
                Require<Graphic>().SetAlpha(value.x);
            }
            break;
    }
}

}  // namespace engine
