#pragma once

#include "engine/widgets/button.h"
#include "sdk/connectivity/ui.h"
#include "sdk/utilities/popup_motion.h"

namespace Quorvel {

/// A panel that pops up over a dimmed screen, on unscaled time. It opens and closes with its object, too.
class ServicePopup final : public engine::Component, public IUI {
public:
    static void Describe(engine::Type<ServicePopup>& type);

    void Open() override;
    void Close() override;

private:
    void OnCreate() override { Initialize(); }
    void OnEnable() override { Open(); }
    void Start() override;
    void OnDisable() override { Close(); }

    void Initialize();

    bool initialClose = false;
    engine::Ref<engine::Button> background;    ///< Optional. A tap on it closes the popup.
    engine::Ref<engine::Transform> container;  ///< Optional.

    PopupMotion motion;
};

}  // namespace Quorvel
