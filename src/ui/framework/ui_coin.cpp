/*
 * Shows the coin balance and acts as the wallet's display while enabled. Enabling writes the
 * stored balance at once and takes over from the current display, and disabling gives the role
 * back if that display is still active. `AddCoin` animates a change, with the count held back
 * while the coins set off.
 */
#include "ui/framework/ui_coin.h"

#include "engine/motion/tween.h"
#include "engine/scene/describe.h"
#include "gameplay/progress/player_data.h"

namespace Tidewrack {

ENGINE_TYPE(UICoin);

void UICoin::Describe(engine::Type<UICoin>& type) {
    type.Base<UICanvas>()
        .Required("goldReward", &UICoin::goldReward)
        .Required("textCoin", &UICoin::textCoin)
        .Required("coinHandler", &UICoin::coinHandler);
}

void UICoin::AddCoin(int current, int addedAmount, engine::Transform* usedTransform, std::string_view) {
    if (addedAmount > 0 && usedTransform) goldReward->Play(*usedTransform);
    // The share is tweened, not the balance, which a float cannot hold exactly.
    engine::TweenFromTo(textCoin, 0.0f, 1.0f, AnimationTime(), [text = textCoin, current, addedAmount](double share) {
        text->SetFormatted("{}", current + std::llround(addedAmount * share));
    }).Delay(goldReward->DelayTime());
}

void UICoin::OnEnable() {
    textCoin->SetFormatted("{}", PlayerData::Coin());
    // Read before it is replaced below. The cast gives null for a display of another type, and
    // then nothing is handed back.
    previousCoinHandlerUICoin = dynamic_cast<UICoin*>(coinHandler->UICoin());
    coinHandler->SetUICoin(this);
    UICanvas::OnEnable();
}

void UICoin::OnDisable() {
    if (previousCoinHandlerUICoin && previousCoinHandlerUICoin->GetObject().IsActiveInHierarchy()) {
        coinHandler->SetUICoin(previousCoinHandlerUICoin);
    }
}

}  // namespace Tidewrack
