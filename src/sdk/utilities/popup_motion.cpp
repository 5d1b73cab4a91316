/*
 * Animates a backdrop's alpha and a box's scale between zero and the values that Initialize
 * recorded. Initialize has to run first, since Open aims at those values. Close sets a flag that
 * Open clears, which makes repeated closing harmless.
 */
#include "sdk/utilities/popup_motion.h"

#include "engine/motion/transform_tweens.h"
#include "engine/widgets/widget_tweens.h"

namespace Quorvel {

using namespace engine;

void PopupMotion::Initialize(Image* backdropImage, Transform* container) {
    initialized = true;
    backdrop = backdropImage;
    box = container;
    if (backdrop) {
        // Read before the zeroing below, or Open would have nothing to return to.
        initialFade = backdrop->Alpha();
        backdrop->SetAlpha(0);
    }
    if (box) {
        initialSize = box->LocalScale().x;
        box->SetLocalScale(0);
    }
}

void PopupMotion::Open(float seconds) {
    isClosing = false;
    if (backdrop) FadeBackdrop(initialFade, seconds, Ease::OutQuad);
    if (box) ScaleBox(initialSize, seconds, Ease::OutBack);
}

void PopupMotion::Close(float seconds, Owner owner, const std::function<void()>& onGone) {
    // A repeated call leaves here without calling its onGone.
    if (std::exchange(isClosing, true)) return;
    if (backdrop) FadeBackdrop(0, seconds, Ease::InQuad);
    if (box) {
        ScaleBox(0, seconds, Ease::InBack).OnComplete(owner, onGone);
    } else {
        onGone();
    }
}

void PopupMotion::FadeBackdrop(float alpha, float seconds, Ease ease) const {
    // Two tweens left running would both write the same alpha.
    KillTweens(backdrop);
    TweenAlpha(backdrop, alpha, seconds).Ease(ease).Unscaled();
}

Tween PopupMotion::ScaleBox(float scale, float seconds, Ease ease) const {
    KillTweens(box);
    return TweenScale(box, scale, seconds).Ease(ease).Unscaled();
}

}  // namespace Quorvel
