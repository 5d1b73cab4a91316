#include "ui/framework/ui_popup.h"

#include "engine/motion/transform_tweens.h"
#include "engine/scene/describe.h"
#include "engine/widgets/widget_tweens.h"

namespace Tidewrack {
namespace {

using engine::Ease;

void Fade(const engine::Button& backdrop, float alpha, float seconds, Ease ease) {
    engine::Image& image = backdrop.Require<engine::Image>();
    engine::KillTweens(image);
    engine::TweenAlpha(image, alpha, seconds).Ease(ease).Unscaled();
}

engine::Tween Scale(engine::Transform& box, float scale, float seconds, Ease ease) {
    engine::KillTweens(box);
    return engine::TweenScale(box, scale, seconds).Ease(ease).Unscaled();
}

}  // namespace

ENGINE_TYPE(UIPopup);

void UIPopup::Describe(engine::Type<UIPopup>& type) {
    type.Base<UICanvas>()
        .Field("background", &UIPopup::background)
        .Field("container", &UIPopup::container)
        .Field("fadeInTime", &UIPopup::fadeInTime)
        .Field("fadeOutTime", &UIPopup::fadeOutTime);
}

void UIPopup::Initialize() {
    if (std::exchange(initialized, true)) return;
    if (background) {
        engine::Image& image = background->Require<engine::Image>();
        initialFade = image.Alpha();
        background->Clicked.Add(this, &UIPopup::Close);
        image.SetAlpha(0);
    }
    if (container) {
        initialSize = container->LocalScale().x;
        container->SetLocalScale(0);
    }
}

void UIPopup::Open() {
    isClosing = false;
    Initialize();
    UICanvas::Open();
    if (background) Fade(*background, initialFade, fadeInTime, Ease::OutQuad);
    if (container) Scale(*container, initialSize, fadeInTime, Ease::OutBack);
}

void UIPopup::Close() {
    if (std::exchange(isClosing, true)) return;
    if (background) Fade(*background, 0, fadeOutTime, Ease::InQuad);
    if (!container) return UICanvas::Close();
    Scale(*container, 0, fadeOutTime, Ease::InBack).OnComplete(this, [this] { UICanvas::Close(); });
}

void UIPopup::OnCreate() {
    Initialize();
    UICanvas::OnCreate();
}

}  // namespace Tidewrack
