#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameplay/combat/weapons/weapon_battle_royale.h"
#include "ui/framework/ui_popup.h"

/// Offers a weapon for a video. It sets the time scale itself, past the game manager's pauses: 0 when it opens, and 1
/// when it closes, which it also does when it is created closed.
class UIWeaponAdPopup final : public Tidewrack::UIPopup {
public:
    static void Describe(engine::Type<UIWeaponAdPopup>& type);

    void Open() override;
    void Close() override;
    /// Prepares it without opening it. `onRewarded` replaces all the handlers of `Rewarded`.
    void OpenForWeapon(const WeaponBattleRoyale& weapon, std::function<void()> onRewarded);

    engine::Event<> Rewarded;

private:
    void OnCreate() override;
    void RequestVideo();

    engine::Ref<engine::Text> txtName;  ///< Keeps its authored text.
    engine::Ref<engine::Image> imgWeapon;
    engine::Ref<engine::Button> btnReward;
    std::string adPlacement;
};

class UIWeaponAdPopupEvent final : public engine::Channel<engine::Ref<UIWeaponAdPopup>> {};
