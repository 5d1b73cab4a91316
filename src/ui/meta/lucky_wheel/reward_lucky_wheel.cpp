/*
 * Shows one prize of the wheel as a coin icon with its amount. Start keeps the two transforms that
 * LateUpdate then holds upright.
 */
#include "ui/meta/lucky_wheel/reward_lucky_wheel.h"

#include "engine/scene/describe.h"

ENGINE_TYPE(RewardLuckyWheel);

void RewardLuckyWheel::Describe(engine::Type<RewardLuckyWheel>& type) {
    type.Required("iconReward", &RewardLuckyWheel::iconReward)
        .Required("txtNumberCoin", &RewardLuckyWheel::txtNumberCoin)
        .Required("iconCoin", &RewardLuckyWheel::iconCoin);
}

void RewardLuckyWheel::Init(const DataRewardLuckyWheel& data) {
    txtNumberCoin->GetObject().SetActive(true);
    iconReward->SetSprite(iconCoin);
    iconReward->SetPreserveAspect(true);
    txtNumberCoin->SetFormatted("{}", data.Amount);
}

void RewardLuckyWheel::Start() {
    tranNumberCoin = txtNumberCoin->GetTransform();
    transIcon = iconReward->GetTransform();
}

void RewardLuckyWheel::LateUpdate() {
    // Clears the rotation in world space every frame, so icon and number stay level however their
    // parents turn.
    transIcon->SetRotation({});
    tranNumberCoin->SetRotation({});
}
