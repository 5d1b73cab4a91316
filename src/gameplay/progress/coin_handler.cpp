/*
 * Holds the coin balance, cached in memory and written through to the player data. `AddCoin` tells
 * the display before it stores the change and raises the event after, so the display is given the
 * old balance and listeners find the new one.
 */
#include "gameplay/progress/coin_handler.h"

#include "engine/scene/describe.h"
#include "gameplay/progress/player_data.h"

ENGINE_TYPE(CoinArgumentEvent);
ENGINE_TYPE(CoinHandler);

void CoinHandler::Describe(engine::Type<CoinHandler>& type) {
    type.Required("notEnoughCoinEvent", &CoinHandler::notEnoughCoinEvent)
        .Required("coinArgumentEvent", &CoinHandler::coinArgumentEvent);
}

int CoinHandler::Coin() const {
    // A stored debt could only come from a damaged file, and would refuse every reward smaller than itself.
    if (!balance) balance = std::max(PlayerData::Coin(), 0);
    return *balance;
}

void CoinHandler::SetCoin(int value) {
    balance = value;
    PlayerData::SetCoin(value);
}

bool CoinHandler::AddCoin(int amount, engine::Transform* usedTransform, std::string_view reason) {
    // With 50 coins, a spend of 60 is refused, as -60 < -50, while a spend of 50 passes and leaves
    // 0.
    if (amount < -Coin()) {
        notEnoughCoinEvent->Raise();
        animationTime = 0;
        return false;
    }
    const int change = std::min(amount, std::numeric_limits<int>::max() - Coin());
    if (display) {
        display->AddCoin(Coin(), change, usedTransform, reason);
        animationTime = display->AnimationTime();
    }
    SetCoin(Coin() + change);
    coinArgumentEvent->Raise(CoinArgument(amount, reason));
    return true;
}
