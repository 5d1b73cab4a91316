#pragma once

#include "engine/motion/tween.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"

namespace engine {

// The target of each of these tweens is the component, so `KillTweens(image)` stops them all.

Tween TweenAlpha(Ref<Graphic> graphic, float to, float seconds);
Tween TweenAlpha(Ref<CanvasGroup> group, float to, float seconds);
Tween TweenFill(Ref<Image> image, float to, float seconds);

}  // namespace engine
