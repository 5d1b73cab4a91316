/*
 * Lets a switch be written once for several settings: the base class handles the widgets, and a
 * subclass says how its value is read and applied. The base calls GetValue when the switch is
 * created, and UpdateValue after a later change of the toggle has been drawn. A subclass therefore
 * needs no widget code of its own.
 */
#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/toggle.h"
#include "gameplay/flow/sound_manager.h"

namespace Tidewrack {

/// A switch for one stored setting.
class UISettingOption : public engine::Component {
public:
    static void Describe(engine::Type<UISettingOption>& type);

    void OnValueChanged(bool value);

private:
    void OnCreate() override;
    virtual void UpdateValue(bool value) = 0;
    virtual bool GetValue() const = 0;
    void Show(bool value);

    std::vector<engine::Ref<engine::Sprite>> sprites;  ///< The icon for on, and the one for off.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Image> checkMark;
};

/// Effects and music together.
class UISoundSetting final : public UISettingOption {
public:
    static void Describe(engine::Type<UISoundSetting>& type);

private:
    // The switch says "on" and the manager takes "muted", so the value is inverted.
    void UpdateValue(bool value) override { soundManager->MuteSFX(!value); }
    bool GetValue() const override;

    engine::Ref<SoundManager> soundManager;
};

// Stores its value and passes it on to the haptics service.
class UIVibrationSetting final : public UISettingOption {
    void UpdateValue(bool value) override;
    bool GetValue() const override;
};

}  // namespace Tidewrack
