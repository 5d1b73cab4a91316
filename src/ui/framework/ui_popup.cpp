/*
 * Adds a motion of backdrop and box to the canvas's opening and closing. Opening activates the
 * canvas and then starts the motion, while closing plays the motion first and closes the canvas
 * from its callback.
 */
#include "ui/framework/ui_popup.h"

#include "engine/scene/describe.h"

namespace Tidewrack {

ENGINE_TYPE(UIPopup);

void UIPopup::Describe(engine::Type<UIPopup>& type) {
    type.Base<UICanvas>()
        .Field("background", &UIPopup::background)
        .Field("container", &UIPopup::container)
        .Field("fadeInTime", &UIPopup::fadeInTime)
        .Field("fadeOutTime", &UIPopup::fadeOutTime);
}

void UIPopup::Initialize() {
    // Both `Open` and `OnCreate` come here, as either may be first; returning early also keeps the
    // tap handler from being added twice.
    if (motion.IsInitialized()) return;
    motion.Initialize(background ? &background->Require<engine::Image>() : nullptr, container);
    if (background) background->Clicked.Add(this, &UIPopup::Close);
}

void UIPopup::Open() {
    Initialize();
    UICanvas::Open();
    motion.Open(fadeInTime);
}

void UIPopup::Close() {
    motion.Close(fadeOutTime, this, [this] { UICanvas::Close(); });
}

void UIPopup::OnCreate() {
    Initialize();
    UICanvas::OnCreate();
}

}  // namespace Tidewrack
