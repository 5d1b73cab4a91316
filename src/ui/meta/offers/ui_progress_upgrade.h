/*
 * Declares a panel that trades videos for levels of a single upgrade. It redraws when it is
 * enabled, when a character is selected and after each level gained, and it reads the figure from
 * `upgrade` each time.
 */
#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameplay/combat/characters/character.h"
#include "gameplay/progress/coin_handler.h"
#include "gameplay/progress/upgrade.h"

enum class TypeUpgrade { health, speed };

/// A level of the player's health or speed for each video.
class UIProgressUpgrade final : public engine::Component {
public:
    static void Describe(engine::Type<UIProgressUpgrade>& type);

    void SelectCharacter(engine::Ref<Tidewrack::Character> character);
    // Without a player it leaves the figure's text as it was.
    void ShowInformation();
    void OnBuy();
    // Does not check for the maximum level itself; `OnBuy` does that before it asks for the video.
    void Upgrade();

private:
    void OnCreate() override;
    void OnEnable() override { ShowInformation(); }

    TypeUpgrade type = TypeUpgrade::health;
    engine::Ref<engine::Button> adsButton;
    engine::Ref<engine::Image> ads;
    engine::Ref<engine::Text> txtUpgrade;
    engine::Ref<engine::Text> txtMax;  ///< Authored disabled.
    engine::Ref<Quorvel::Skitterden::Upgrade> upgrade;
    engine::Ref<Quorvel::Skitterden::Upgrade> price;  ///< Raised in step, though never charged.
    engine::Ref<CoinHandler> coinHandler;             ///< Not read.
    engine::Ref<CharacterEvent> characterEvent;
    std::string adPlacement;

    engine::Ref<Tidewrack::Character> player;
    float valueUpgrade = 0;
};
