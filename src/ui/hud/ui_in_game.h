#pragma once

#include "engine/widgets/canvas_group.h"
#include "gameplay/combat/characters/player.h"
#include "ui/framework/ui_screen.h"

namespace Tidewrack::InGame {

/// The HUD's canvas. It fades in and out on scaled time.
class UIInGame final : public UIScreen {
public:
    static void Describe(engine::Type<UIInGame>& type);

    void Open() override;
    void Close() override;

private:
    void OnCreate() override;
    void Update() override { gun->SetActive(player && player->GetInventory()->HasWeapon()); }

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Object> gun;  ///< What shows only while the player is armed.
    engine::Ref<CharacterEvent> playerEvent;

    engine::Ref<Player> player;
};

}  // namespace Tidewrack::InGame
