/*
 * Runs the prize wheel from the click to the payment. Either button leads to StartRotateWheel,
 * which draws the slot first and then turns the wheel to it; OnCompleteRotate pays and calls Init
 * to refresh the popup. isSpinning guards that whole stretch, and whatever sets the buttons has to
 * respect it. The wait for a free spin is worked out from the stored time of the last one, and
 * Update then counts it down on the screen.
 */
#include "ui/meta/lucky_wheel/lucky_wheel.h"

#include "engine/core/time.h"
#include "engine/motion/transform_tweens.h"
#include "engine/scene/describe.h"
#include "engine/services/wall_clock.h"
#include "gameplay/progress/player_data.h"
#include "sdk/ads/ad_manager.h"

namespace {

namespace Stored = PlayerData::LuckyWheel;

constexpr float kFreeSpinWait = 1800;  ///< Seconds.
constexpr float kSpinSeconds = 3;
constexpr float kSlotDegrees = 45;
constexpr float kTurn = 360;

}  // namespace

ENGINE_TYPE(LuckyWheel);

void LuckyWheel::Describe(engine::Type<LuckyWheel>& type) {
    type.Base<UIPopup>()
        .Required("wheel", &LuckyWheel::wheel)
        .Required("btnFreeSpin", &LuckyWheel::btnFreeSpin)
        .Required("btnVideoSpin", &LuckyWheel::btnVideoSpin)
        .Required("coinHandler", &LuckyWheel::coinHandler)
        .Required("dataLuckyWheel", &LuckyWheel::dataLuckyWheel)
        .Required("listItemRewards", &LuckyWheel::listItemRewards)
        .Required("objClockFreeSpin", &LuckyWheel::objClockFreeSpin)
        .Required("txtClockFreeSpin", &LuckyWheel::txtClockFreeSpin);
}

engine::Vec3 LuckyWheel::CalculateAngle(int indexPrize) {
    return {0, 0, -kSlotDegrees * static_cast<float>(indexPrize) - 5 * kTurn};
}

void LuckyWheel::Open() {
    UIPopup::Open();
    Stored::DataLuckyWheel() = dataLuckyWheel;
    Init();
}

void LuckyWheel::Init() {
    // Stops the countdown until SetupTimeWaitFreeSpin finds that there is still time to wait.
    isCoutdown = false;
    const auto& slots = dataLuckyWheel->ListDataRewrds;
    // Each slot needs its own widget: with fewer widgets than slots, at() throws.
    for (std::size_t i = 0; i < slots.size(); ++i) listItemRewards.at(i)->Init(slots[i]);
    ShowFreeSpin(Stored::GetFreeSpin());
    SetupTimeWaitFreeSpin();
    // On a new day the counter is filled up and the day stamped, so that opening the popup again
    // doesn't refill it.
    if (Stored::CheckNewDay(Stored::GetTimeLoginSpinVideo(), false)) {
        Stored::SetNumberWatchDailyVideo(dataLuckyWheel->NumberSpinDaily);
        Stored::SetTimeLoginSpinVideo(engine::FormatDateTime(engine::LocalNow()));
    }
    SetLayoutBtnVideoSpin();
}

void LuckyWheel::SetupTimeWaitFreeSpin() {
    if (Stored::GetFreeSpin()) return;
    const auto lastSpin = engine::ParseDateTime(Stored::GetTimeLoginSpinFreeWheel());
    // A stored time that can't be read counts as a full wait, so the spin is free at once. A spin
    // 600 seconds ago leaves 1200, shown as 20:00.
    const float waited = lastSpin ? static_cast<float>((engine::LocalNow() - *lastSpin).count()) : kFreeSpinWait;
    totalTimeReset = kFreeSpinWait - waited;
    ShowClock();
}

void LuckyWheel::OnClickBtnFreeSpin() {
    if (isSpinning) return;
    // The spin is used up and its time stored before the wheel turns, so closing the popup midway
    // doesn't bring it back.
    Stored::SetFreeSpin(false);
    Stored::SetTimeLoginSpinFreeWheel(engine::FormatDateTime(engine::LocalNow()));
    StartRotateWheel(true);
    totalTimeReset = kFreeSpinWait;
    isCoutdown = true;
}

void LuckyWheel::OnClickBtnVideoSpin() {
    Quorvel::RequestReward(this, "lucky_wheel_spin", [this] { OnRewardVideo(); });
}

void LuckyWheel::OnRewardVideo() {
    // A reward that arrives after the popup has closed starts no spin and leaves the counters
    // alone.
    if (IsOpened() == true) StartRotateWheel(false);
}

void LuckyWheel::StartRotateWheel(bool isFree) {
    // Tests and sets the flag in one step, so a call during a spin changes nothing.
    if (std::exchange(isSpinning, true)) return;
    if (soundPlayer) soundPlayer->Play();
    btnFreeSpin->SetInteractable(false);
    btnVideoSpin->SetInteractable(false);

    slotWheel = dataLuckyWheel->GetIdLuckyWheel();
    // The six turns back make the wheel run clockwise and still rest at the slot's angle: slot 3
    // gives 135 - 2160 = -2025, which looks the same as 135.
    angleTarget = {0, 0, kSlotDegrees * static_cast<float>(slotWheel) - 6 * kTurn};
    engine::TweenEulerAngles(wheel, angleTarget, kSpinSeconds, engine::Space::World, engine::Turn::Full)
        .Ease(engine::Ease::InOutCubic)
        .OnComplete(this, [this] { OnCompleteRotate(); });

    if (!isFree) Stored::SetNumberWatchDailyVideo(std::max(Stored::GetNumberWatchDailyVideo() - 1, 0));
    Stored::SetNumberWatchVideoSpin(Stored::GetNumberWatchVideoSpin() + 1);
}

void LuckyWheel::OnCompleteRotate() {
    // Has to be cleared before Init, which would otherwise leave both buttons disabled.
    isSpinning = false;
    coinHandler->AddCoin(dataLuckyWheel->ListDataRewrds.at(slotWheel).Amount, wheel, "lucky_wheel");
    Init();
}

void LuckyWheel::Start() {
    UIPopup::Start();
    btnFreeSpin->Clicked.Add(this, &LuckyWheel::OnClickBtnFreeSpin);
    btnVideoSpin->Clicked.Add(this, &LuckyWheel::OnClickBtnVideoSpin);
}

void LuckyWheel::Update() {
    if (!isCoutdown) return;
    // Unscaled time keeps the countdown going while the game's own time is stopped.
    _time += engine::Time::UnscaledDelta();
    if (_time < 1) return;
    _time = 0;
    totalTimeReset -= 1;
    ShowClock();
}

void LuckyWheel::ShowFreeSpin(bool available) {
    btnFreeSpin->SetInteractable(available && !isSpinning);
    objClockFreeSpin->SetActive(!available);
}

void LuckyWheel::ShowClock() {
    totalTimeReset = std::max(totalTimeReset, 0.0f);
    isCoutdown = totalTimeReset > 0;
    // When the wait runs out, this offers the spin without touching the stored flag, which stays
    // false.
    ShowFreeSpin(!isCoutdown);
    // The clock has no hours, and a stored time can be centuries ahead.
    const int seconds = engine::RoundToInt(std::fmod(totalTimeReset, 60.0f * 60));
    // 1799 seconds show as 29:59. Rounding can yield 3600, and the remainder on the minutes turns
    // that into 00:00.
    txtClockFreeSpin->SetFormatted("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}
