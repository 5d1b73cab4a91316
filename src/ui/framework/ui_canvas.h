#pragma once

#include <optional>

#include "engine/scene/channel.h"
#include "gameplay/flow/sound_players.h"
#include "sdk/connectivity/ui.h"
#include "ui/framework/transition.h"

namespace Tidewrack {

/// The base of every screen and popup: it shows and hides its own object, at once or through a transition. Author it
/// active, and let `initialClose` hide it, or it never hears its channels.
class UICanvas : public engine::Component, public Quorvel::IUI {
public:
    static void Describe(engine::Type<UICanvas>& type);

    void Open() override;
    void Close() override;

    /// Unset until the first `Open` or `Close`; true from the start of an opening to the end of a closing.
    std::optional<bool> IsOpened() const { return isOpened; }
    void SetIsOpened(std::optional<bool> value) { isOpened = value; }

protected:
    /// Applies the initial state, without its transition, and starts listening to the channels.
    void OnCreate() override;
    void Start() override {}
    void OnDestroy() override;
    void OnEnable() override;

    /// For a screen to play as it sees fit.
    engine::Ref<Quorvel::Skitterden::FXSoundPlayer> soundPlayer;

private:
    void SetShown(bool shown);
    /// The same as a callback for the transition, which may outlive the canvas.
    std::function<void()> ShowLater(bool shown);

    bool initialClose = false;
    bool setAsLastSiblingOnOpened = true;
    engine::Ref<Quorvel::Skitterden::Transition> transition;
    engine::Ref<engine::AnyChannel> openEvent;
    engine::Ref<engine::AnyChannel> closeEvent;

    std::optional<bool> isOpened;
    bool skipTransition = false;
};

}  // namespace Tidewrack
