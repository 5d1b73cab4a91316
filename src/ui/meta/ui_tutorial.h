#pragma once

#include "ui/framework/ui_popup.h"

namespace Tidewrack {

/// A popup that is shown once for each installation.
class UITutorial final : public UIPopup {
public:
    void Open() override;
    void Close() override { engine::Destroy(GetObject()); }
};

}  // namespace Tidewrack
