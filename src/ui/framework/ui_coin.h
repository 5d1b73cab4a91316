#pragma once

#include "engine/widgets/text.h"
#include "gameplay/progress/coin_handler.h"
#include "ui/framework/gold_reward.h"
#include "ui/framework/ui_canvas.h"

namespace Tidewrack {

/// A coin counter. The one enabled last is the wallet's display, and hands that back when it is disabled.
class UICoin final : public UICanvas, public ICoinDisplay {
public:
    static void Describe(engine::Type<UICoin>& type);

    /// Counts to the new balance; a gain from somewhere also sends coins flying from there.
    void AddCoin(int current, int addedAmount, engine::Transform* usedTransform, std::string_view reason) override;
    float AnimationTime() const override { return goldReward->AnimationTime(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<GoldReward> goldReward;
    engine::Ref<engine::Text> textCoin;
    engine::Ref<CoinHandler> coinHandler;

    engine::Ref<UICoin> previousCoinHandlerUICoin;
};

}  // namespace Tidewrack
