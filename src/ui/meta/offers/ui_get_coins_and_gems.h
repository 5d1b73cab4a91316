#pragma once

#include "gameplay/progress/coin_handler.h"
#include "ui/framework/ui_popup.h"

/// Coins for a video.
class UIGetCoinsAndGems final : public Tidewrack::UIPopup {
public:
    static void Describe(engine::Type<UIGetCoinsAndGems>& type);

    /// Sets the placement, which is also the coins' reason.
    void GetAdPlacement(const std::string& rvPlacement) { adPlacement = rvPlacement; }
    void GetCoinsAfterWatchVideo();
    /// Shows a video that pays nothing: the game has no gems.
    void GetGemsAfterWatchVideo();

private:
    int coinReward = 0;
    engine::Ref<CoinHandler> coinHandler;
    std::string adPlacement;
};
