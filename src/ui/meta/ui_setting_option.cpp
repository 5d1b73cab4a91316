/*
 * Keeps a toggle, its icon and its check mark in step with a stored setting. On creation the value
 * is read and shown; from then on a change of the toggle is drawn first and then handed to the
 * subclass to apply. Sound takes its state from the live effects source where there is one, while
 * vibration goes by the stored value.
 */
#include "ui/meta/ui_setting_option.h"

#include "engine/scene/describe.h"
#include "engine/services/haptics.h"
#include "engine/services/service.h"
#include "engine/widgets/widget_tweens.h"
#include "gameplay/progress/player_data.h"

namespace Tidewrack {

using namespace engine;

ENGINE_TYPE(UISoundSetting);
ENGINE_TYPE(UIVibrationSetting);

namespace {

constexpr float kCheckFadeSeconds = 0.25f;

}  // namespace

void UISettingOption::Describe(Type<UISettingOption>& type) {
    type.Required("sprites", &UISettingOption::sprites)
        .Found("icon", &UISettingOption::icon, Where::Children)
        .Found("toggle", &UISettingOption::toggle, Where::Children)
        .Required("checkMark", &UISettingOption::checkMark);
}

void UISettingOption::OnCreate() {
    // Shown before the listener is added, so setting up the toggle does not write the value back.
    Show(GetValue());
    toggle->ValueChanged.Add(this, &UISettingOption::OnValueChanged);
}

void UISettingOption::OnValueChanged(bool value) {
    Show(value);
    UpdateValue(value);
}

void UISettingOption::Show(bool value) {
    // Index 0 is the icon for on; with fewer than two sprites, at() can throw.
    icon->SetSprite(sprites.at(value ? 0 : 1));
    toggle->SetOn(value);
    // Ends a fade still running, so that quick flips do not leave two tweens pulling the alpha
    // both ways.
    KillTweens(checkMark);
    TweenAlpha(checkMark, value ? 1 : 0, kCheckFadeSeconds).Unscaled();  // The switches are worked during a pause.
}

void UISoundSetting::Describe(Type<UISoundSetting>& type) {
    type.Base<UISettingOption>().Required("soundManager", &UISoundSetting::soundManager);
}

bool UISoundSetting::GetValue() const {
    const AudioSource* effects = soundManager->SFX();
    return effects ? !effects->mute : PlayerData::Setting::Sound();
}

void UIVibrationSetting::UpdateValue(bool value) {
    PlayerData::Setting::SetVibration(value);
    // The value is stored even where no haptics service is found.
    if (IHaptics* haptics = FindService<IHaptics>()) haptics->SetEnabled(value);
}

bool UIVibrationSetting::GetValue() const {
    return PlayerData::Setting::Vibration();
}

}  // namespace Tidewrack
