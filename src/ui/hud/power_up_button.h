/*
 * Splits a power-up button into a shared flow and small subclasses. `PowerUpButton` owns the
 * widgets and the steps from click to reward, and asks the subclass for the count to show and the
 * effect to apply. `PlayerPowerUpButton` adds the character announced on a channel, which its
 * subclasses read when the reward arrives, not when the button is clicked.
 */
#pragma once

#include "engine/render/material.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameplay/combat/power_ups.h"
#include "gameplay/progress/power_up_data.h"

/// Gives a power-up for a video, once each time that it is enabled.
class PowerUpButton : public engine::Component {
public:
    static void Describe(engine::Type<PowerUpButton>& type);

protected:
    void OnCreate() override;

private:
    void OnEnable() override;
    void OnClick();
    void OnRewarded();
    /// The stored stock, which is only shown.
    virtual int Count() const = 0;
    // Called once the button has been disabled and before the use is logged.
    virtual void ApplyPowerUp() = 0;

    // Names the reward request and the logged event, but does not choose the effect. That comes
    // from the subclass, so the authored value has to match it.
    PowerUpType powerUpType = PowerUpType::Invisible;
    engine::Ref<engine::Text> txtCount;
    engine::Ref<engine::Image> ads;  ///< The video badge.
    engine::Ref<engine::Button> button;
};

/// One whose power-up goes on the announced player.
class PlayerPowerUpButton : public PowerUpButton {
public:
    static void Describe(engine::Type<PlayerPowerUpButton>& type);

protected:
    // Empty until the first announcement and replaced by each later one. Subclasses that pass
    // `*player` rely on an announcement having come before the reward.
    engine::Ref<Tidewrack::Character> player;

private:
    void OnCreate() override;

    engine::Ref<CharacterEvent> playerEvent;
};

class InvincibleButton final : public PlayerPowerUpButton {
    int Count() const override { return PowerUpData::InvincibleCount(); }
    void ApplyPowerUp() override { Invincible::Apply(*player); }
};

class InvisibleButton final : public PlayerPowerUpButton {
public:
    static void Describe(engine::Type<InvisibleButton>& type);

private:
    int Count() const override { return PowerUpData::InvisibleCount(); }
    void ApplyPowerUp() override { Invisible::Apply(*player, transparentMaterial); }

    // Passed to the effect with the player, and required in the authored data.
    engine::Ref<engine::Material> transparentMaterial;
};

// The same power-up goes by three names: run for the button, sprint for the stock and speed for
// the effect.
class RunButton final : public PlayerPowerUpButton {
    int Count() const override { return PowerUpData::SprintCount(); }
    void ApplyPowerUp() override { Speed::Apply(*player); }
};

// Unlike its siblings, it does not accept just any character, so its effect is defined out of line
// with a type check.
class UnlimitedBulletButton final : public PlayerPowerUpButton {
    int Count() const override { return PowerUpData::UnlimitedBulletCount(); }
    void ApplyPowerUp() override;
};

/// Its video pays nothing.
class EyeButton final : public PowerUpButton {
    int Count() const override { return PowerUpData::EyeCount(); }
    void ApplyPowerUp() override {}
};
