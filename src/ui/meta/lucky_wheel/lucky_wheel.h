#pragma once

#include "gameplay/progress/coin_handler.h"
#include "ui/framework/ui_popup.h"
#include "ui/meta/lucky_wheel/reward_lucky_wheel.h"

/// Eight slots of coins: a free spin every half hour, and one for a video at any time. Slot i is drawn 45 i degrees
/// clockwise from the pointer. No spin starts until the last has paid, which it does even after the popup has closed.
class LuckyWheel final : public Tidewrack::UIPopup {
public:
    static void Describe(engine::Type<LuckyWheel>& type);
    static engine::Vec3 CalculateAngle(int indexPrize);

    void Open() override;
    /// Brings the slots, the buttons and the timers up to date.
    void Init();
    void SetupTimeWaitFreeSpin();
    /// The daily counter has no say.
    void SetLayoutBtnVideoSpin() { btnVideoSpin->SetInteractable(!isSpinning); }

    void OnClickBtnFreeSpin();
    void OnClickBtnVideoSpin();
    void OnRewardVideo();
    void StartRotateWheel(bool isFree);
    void OnCompleteRotate();

private:
    void Start() override;
    void Update() override;
    void ShowFreeSpin(bool available);
    void ShowClock();

    engine::Ref<engine::Transform> wheel;
    engine::Ref<engine::Button> btnFreeSpin;
    engine::Ref<engine::Button> btnVideoSpin;
    engine::Ref<CoinHandler> coinHandler;
    engine::Ref<DataLuckyWheel> dataLuckyWheel;
    std::vector<engine::Ref<RewardLuckyWheel>> listItemRewards;
    engine::Ref<engine::Object> objClockFreeSpin;
    engine::Ref<engine::Text> txtClockFreeSpin;

    bool isSpinning = false;
    int slotWheel = 0;
    engine::Vec3 angleTarget{0};  ///< Where the spin ends, with all its turns.
    float totalTimeReset = 0;     ///< Seconds until the next free spin.
    bool isCoutdown = false;
    float _time = 0;  ///< Unscaled seconds since the clock last ticked.
};
