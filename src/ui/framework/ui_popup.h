#pragma once

#include "engine/widgets/button.h"
#include "sdk/utilities/popup_motion.h"
#include "ui/framework/ui_canvas.h"

namespace Tidewrack {

/// A box that pops up over a backdrop, on unscaled time. A tap on the backdrop closes it.
class UIPopup : public UICanvas {
public:
    static void Describe(engine::Type<UIPopup>& type);

    /// Remembers the authored look and hides it; only the first call does anything.
    void Initialize();
    void Open() override;
    void Close() override;

protected:
    void OnCreate() override;

private:
    engine::Ref<engine::Button> background;
    engine::Ref<engine::RectTransform> container;
    float fadeInTime = 0.3f;
    float fadeOutTime = 0.3f;

    Quorvel::PopupMotion motion;
};

}  // namespace Tidewrack
