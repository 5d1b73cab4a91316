#pragma once

#include "engine/motion/transform_tweens.h"
#include "engine/widgets/widget_tweens.h"

// The two motions of a popup. Each runs on unscaled time, and takes over from the one before where that stands.
namespace Tidewrack {

inline void FadeBackdrop(engine::Image& backdrop, float alpha, float seconds, engine::Ease ease) {
    engine::KillTweens(backdrop);
    engine::TweenAlpha(backdrop, alpha, seconds).Ease(ease).Unscaled();
}

inline engine::Tween ScaleBox(engine::Transform& box, float scale, float seconds, engine::Ease ease) {
    engine::KillTweens(box);
    return engine::TweenScale(box, scale, seconds).Ease(ease).Unscaled();
}

}  // namespace Tidewrack
