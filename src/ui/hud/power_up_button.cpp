/*
 * Takes a power-up button from offer to use. Enabling resets the button, badge and count, a click
 * requests a reward, and the reward's callback applies the subclass's power-up and logs it. The
 * count is displayed but not spent, so each use goes through a request.
 */
#include "ui/hud/power_up_button.h"

#include "engine/core/enum_names.h"
#include "engine/scene/describe.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/analytics/analytics.h"

using namespace engine;

ENGINE_TYPE(InvincibleButton);
ENGINE_TYPE(InvisibleButton);
ENGINE_TYPE(RunButton);
ENGINE_TYPE(UnlimitedBulletButton);
ENGINE_TYPE(EyeButton);

void PowerUpButton::Describe(Type<PowerUpButton>& type) {
    type.Required("powerUpType", &PowerUpButton::powerUpType)
        .Required("txtCount", &PowerUpButton::txtCount)
        .Required("ads", &PowerUpButton::ads)
        .Found("button", &PowerUpButton::button);
}

void PowerUpButton::OnCreate() {
    button->Clicked.Add(this, &PowerUpButton::OnClick);
}

void PowerUpButton::OnEnable() {
    const int count = Count();
    button->GetObject().SetActive(true);
    ads->SetEnabled(true);
    button->SetInteractable(true);
    // A stock of 3 shows as "x3", while at 0 the label is hidden.
    txtCount->GetObject().SetActive(count > 0);
    txtCount->SetFormatted("x{}", count);
}

void PowerUpButton::OnClick() {
    // The enum's name becomes part of this request and of the logged event, so renaming a value
    // changes both strings.
    Quorvel::RequestReward(this, Format("power_up_{}", EnumName(powerUpType)), [this] { OnRewarded(); });
}

void PowerUpButton::OnRewarded() {
    // Only `OnEnable` makes the button interactable again, which limits it to one use per
    // enabling.
    button->SetInteractable(false);
    ads->SetEnabled(false);
    ApplyPowerUp();
    Quorvel::Analytics::Instance().LogEvent(Format("use_power_up_{}", EnumName(powerUpType)));
}

void PlayerPowerUpButton::Describe(Type<PlayerPowerUpButton>& type) {
    type.Base<PowerUpButton>().Required("playerEvent", &PlayerPowerUpButton::playerEvent);
}

void PlayerPowerUpButton::OnCreate() {
    // The base version wires the click, so leaving it out would make the button do nothing.
    PowerUpButton::OnCreate();
    playerEvent->Register(this, [this](Ref<Tidewrack::Character> character) { player = character; });
}

void InvisibleButton::Describe(Type<InvisibleButton>& type) {
    type.Base<PlayerPowerUpButton>().Required("transparentMaterial", &InvisibleButton::transparentMaterial);
}

void UnlimitedBulletButton::ApplyPowerUp() {
    // The effect needs a `Shooter`, so a character of another type is left unchanged.
    if (Shooter* shooter = player.As<Shooter>()) UnlimitedBullet::Apply(*shooter);
}
