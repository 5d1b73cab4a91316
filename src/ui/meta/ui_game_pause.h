#pragma once

#include "ui/framework/ui_popup.h"

namespace Tidewrack {

/// A popup that holds setting switches.
class UISetting : public UIPopup {};

/// Freezes the game while it is open, and offers to restart the level.
class UIGamePause final : public UISetting {
public:
    static void Describe(engine::Type<UIGamePause>& type);

    /// Asks for one pause, however often it is called.
    void Open() override;
    /// Asks to resume at every call.
    void Close() override;

private:
    void OnCreate() override;
    void OnExitGame();

    engine::Ref<engine::Button> btnResume;  ///< Content wires it.
    engine::Ref<engine::Button> btnExitGame;
    engine::Ref<engine::VoidEvent> pauseEvent;
    engine::Ref<engine::VoidEvent> resumeEvent;
    engine::Ref<engine::VoidEvent> reloadEvent;

    bool holdsPause = false;
};

}  // namespace Tidewrack
