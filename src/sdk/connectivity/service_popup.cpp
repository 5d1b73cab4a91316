#include "sdk/connectivity/service_popup.h"

#include "engine/motion/transform_tweens.h"
#include "engine/scene/describe.h"
#include "engine/widgets/widget_tweens.h"

namespace Quorvel {
namespace {

using engine::Ease;

constexpr float kSeconds = 0.3f;

}  // namespace

ENGINE_TYPE(ServicePopup);

void ServicePopup::Describe(engine::Type<ServicePopup>& type) {
    type.Field("initialClose", &ServicePopup::initialClose)
        .Field("background", &ServicePopup::background)
        .Field("container", &ServicePopup::container)
        .Operation("Open", &ServicePopup::Open)
        .Operation("Close", &ServicePopup::Close);
}

void ServicePopup::Start() {
    GetObject().SetActive(!initialClose);
}

void ServicePopup::Initialize() {
    if (std::exchange(initialized, true)) return;
    if (background) {
        auto& image = background->Require<engine::Image>();
        initialFade = image.Alpha();
        background->Clicked.Add(this, &ServicePopup::Close);
        image.SetAlpha(0);
    }
    if (container) {
        initialSize = container->LocalScale().x;
        container->SetLocalScale(0);
    }
}

void ServicePopup::Open() {
    isClosing = false;
    Initialize();
    GetObject().SetActive(true);
    FadeBackground(initialFade, Ease::OutQuad);
    if (container) ScaleContainer(initialSize, Ease::OutBack);
}

void ServicePopup::Close() {
    if (std::exchange(isClosing, true)) return;
    FadeBackground(0, Ease::InQuad);
    if (container) {
        ScaleContainer(0, Ease::InBack).OnComplete(this, [this] { GetObject().SetActive(false); });
    } else {
        GetObject().SetActive(false);
    }
}

void ServicePopup::FadeBackground(float alpha, Ease ease) const {
    if (!background) return;
    engine::Graphic* image = &background->Require<engine::Image>();
    engine::KillTweens(image);
    engine::TweenAlpha(image, alpha, kSeconds).Ease(ease).Unscaled();
}

engine::Tween ServicePopup::ScaleContainer(float scale, Ease ease) const {
    engine::KillTweens(container);
    return engine::TweenScale(container, scale, kSeconds).Ease(ease).Unscaled();
}

}  // namespace Quorvel
