#pragma once

#include "engine/widgets/button.h"
#include "gameplay/combat/characters/shooter.h"
#include "sdk/utilities/popup_motion.h"
#include "ui/framework/ui_canvas.h"
#include "ui/meta/ad_break/reward_wheel.h"
#include "ui/meta/ad_break/reward_wheel_item.h"

namespace Tidewrack {

/// The ad break itself. It pauses the game and spins a reel of weapons: the player claims the one that it lands on, or
/// declines and gets an interstitial.
class AdsPopupIngame final : public UICanvas {
public:
    static void Describe(engine::Type<AdsPopupIngame>& type);

    /// Applies the initial state and listens to the canvas's channels. The alert calls this when it starts.
    void CreateCanvas() { UICanvas::OnCreate(); }
    /// Remembers the authored look and hides it; only the first call does anything.
    void Initialize();
    /// Makes an item of the reel for each weapon, and destroys their template.
    void SetUp();
    /// Deals the weapons out anew, and spins.
    void SetUpReward();

    /// Raises the pause channel, unless it already holds a pause.
    void Open() override;
    /// Raises the resume channel when it holds a pause, so that it ends no pause but its own.
    void Close() override;

    void OnClickBtnReward() { OnGetReward(); }
    /// Nothing happens before the reel has ever stopped, nor once it is closing.
    void OnGetReward();
    /// Nothing happens once it is closing.
    void OnClickBtnNothanks();

    /// The template that the reel last landed on, or null.
    WeaponBattleRoyale* CurrentGunPrefab() const { return currentGunPrefab; }

private:
    void OnCreate() override;
    void Start() override;
    void OnReelStopped(int index);

    engine::Ref<engine::AnyChannel> pauseEvent;
    engine::Ref<engine::AnyChannel> resumeEvent;
    engine::Ref<engine::Button> btnNo;
    engine::Ref<engine::Button> btnReward;
    engine::Ref<Corvale::Hushnook::RewardWheel> rewardWheel;
    engine::Ref<Corvale::Hushnook::RewardWheelItem> rewardWheelItemPrefab;  ///< In the scene, outside the viewport.
    engine::Ref<engine::RectTransform> container;
    engine::Ref<engine::Image> turnOffBackGround;
    engine::Ref<engine::Text> gunName;
    std::vector<engine::Ref<WeaponBattleRoyale>> gunPrefabs;
    engine::Ref<CharacterEvent> playerEvent;

    engine::Ref<Shooter> player;
    std::vector<engine::Ref<Corvale::Hushnook::RewardWheelItem>> rewardWheelItems;
    engine::Ref<WeaponBattleRoyale> currentGunPrefab;
    bool canShowInter = false;  ///< Until a weapon has been claimed in this opening.
    bool holdsPause = false;    ///< From its opening to its first close.
    Quorvel::PopupMotion motion;
};

}  // namespace Tidewrack
