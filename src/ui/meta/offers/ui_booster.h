#pragma once

#include "gameplay/combat/characters/character.h"
#include "ui/framework/ui_popup.h"

/// More health and speed for one level, for a video.
class UIBooster final : public Tidewrack::UIPopup {
public:
    static void Describe(engine::Type<UIBooster>& type);

    void SelectedPlayer(engine::Ref<Tidewrack::Character> player) { PlayerInGame = player; }
    void ClaimReward();
    void HandleRewardBooster();

private:
    void OnEnable() override;

    int increasePercentageHp = 0;     ///< Of the current health, on top of it.
    int increasePercentageSpeed = 0;  ///< Of the current boost, in place of it: under 100 slows the player down.
    engine::Ref<CharacterEvent> playerEvent;

    engine::Ref<Tidewrack::Character> PlayerInGame;
};
