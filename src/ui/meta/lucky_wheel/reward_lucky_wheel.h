#pragma once

#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "gameplay/progress/data_lucky_wheel.h"

/// One slot of the lucky wheel. Its icon and number stay upright while the wheel turns.
class RewardLuckyWheel final : public engine::Component {
public:
    static void Describe(engine::Type<RewardLuckyWheel>& type);

    void Init(const DataRewardLuckyWheel& data);

private:
    void Start() override;
    /// Late, since the wheel's tween runs after `Update`.
    void LateUpdate() override;

    engine::Ref<engine::Image> iconReward;
    engine::Ref<engine::Text> txtNumberCoin;
    engine::Ref<engine::Sprite> iconCoin;

    engine::Ref<engine::Transform> transIcon;
    engine::Ref<engine::Transform> tranNumberCoin;
};
