/*
 * Builds tweens that read a widget's alpha or fill through its getter and write it through its
 * setter. The lambdas hold their own copy of the reference, because they run long after these
 * calls have returned.
 */
#include "engine/widgets/widget_tweens.h"

namespace engine {

Tween TweenAlpha(Ref<Graphic> graphic, float to, float seconds) {
    return TweenValue(
        graphic, [=] { return graphic->Alpha(); }, [=](float alpha) { graphic->SetAlpha(alpha); }, to, seconds);
}

Tween TweenAlpha(Ref<CanvasGroup> group, float to, float seconds) {
    return TweenValue(
        group, [=] { return group->Alpha(); }, [=](float alpha) { group->SetAlpha(alpha); }, to, seconds);
}

Tween TweenFill(Ref<Image> image, float to, float seconds) {
    return TweenValue(
        image, [=] { return image->Fill(); }, [=](float fill) { image->SetFill(fill); }, to, seconds);
}

}  // namespace engine
