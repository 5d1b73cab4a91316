#include "ui/framework/ui_popup.h"

#include "engine/scene/describe.h"
#include "ui/framework/popup_tweens.h"

namespace Tidewrack {

using engine::Ease;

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
    if (background) FadeBackdrop(background->Require<engine::Image>(), initialFade, fadeInTime, Ease::OutQuad);
    if (container) ScaleBox(*container, initialSize, fadeInTime, Ease::OutBack);
}

void UIPopup::Close() {
    if (std::exchange(isClosing, true)) return;
    if (background) FadeBackdrop(background->Require<engine::Image>(), 0, fadeOutTime, Ease::InQuad);
    if (!container) return UICanvas::Close();
    ScaleBox(*container, 0, fadeOutTime, Ease::InBack).OnComplete(this, [this] { UICanvas::Close(); });
}

void UIPopup::OnCreate() {
    Initialize();
    UICanvas::OnCreate();
}

}  // namespace Tidewrack
