/*
 * Gives out levels of one upgrade for videos and shows the resulting figure. A click goes through
 * `OnBuy` to the video, whose payout runs `Upgrade`, and that redraws through `ShowInformation`.
 * The figure needs a player, who arrives over `characterEvent`; until then only the maxed-out
 * state can be drawn.
 */
#include "ui/meta/offers/ui_progress_upgrade.h"

#include "engine/scene/describe.h"
#include "sdk/ads/ad_manager.h"
#include "ui/meta/number_text.h"

namespace {

constexpr float kShownSpeed = 3;  ///< What a speed multiplier of 1 is shown as.

}  // namespace

ENGINE_TYPE(UIProgressUpgrade);

void UIProgressUpgrade::Describe(engine::Type<UIProgressUpgrade>& type) {
    type.Field("type", &UIProgressUpgrade::type)
        .Required("adsButton", &UIProgressUpgrade::adsButton)
        .Required("ads", &UIProgressUpgrade::ads)
        .Required("txtUpgrade", &UIProgressUpgrade::txtUpgrade)
        .Required("txtMax", &UIProgressUpgrade::txtMax)
        .Required("upgrade", &UIProgressUpgrade::upgrade)
        .Required("price", &UIProgressUpgrade::price)
        .Field("coinHandler", &UIProgressUpgrade::coinHandler)
        .Required("characterEvent", &UIProgressUpgrade::characterEvent)
        .Field("adPlacement", &UIProgressUpgrade::adPlacement);
}

void UIProgressUpgrade::SelectCharacter(engine::Ref<Tidewrack::Character> character) {
    player = character;
    valueUpgrade = upgrade->Value();
    ShowInformation();
}

void UIProgressUpgrade::ShowInformation() {
    // Comes before the player check, so a maxed upgrade loses its button even while no player is
    // selected.
    if (upgrade->IsReachedMaxLevel()) {
        adsButton->GetObject().SetActive(false);
        ads->SetEnabled(false);
        txtMax->SetEnabled(true);
    }
    if (!player) return;
    // Speed shows the scaled multiplier alone, so 1.2 reads 3.6. Health adds the upgrade to the
    // player's whole current health, so 10 on top of 100.7 reads 110.
    const float shown = type == TypeUpgrade::speed
                            ? upgrade->Value() * kShownSpeed
                            : upgrade->Value() + std::trunc(player->GetCharacterHealth().CurrentHealth());
    txtUpgrade->SetText(NumberText::Plain(shown));
}

void UIProgressUpgrade::OnBuy() {
    // Checked before the request, so that no video is watched for a level that cannot be gained.
    if (!upgrade->IsReachedMaxLevel()) Quorvel::RequestReward(this, adPlacement, [this] { Upgrade(); });
}

void UIProgressUpgrade::Upgrade() {
    price->IncreaseLevel();
    upgrade->IncreaseLevel();
    valueUpgrade = upgrade->Value();
    ShowInformation();
}

void UIProgressUpgrade::OnCreate() {
    adsButton->Clicked.Add(this, &UIProgressUpgrade::OnBuy);
    characterEvent->Register(this, &UIProgressUpgrade::SelectCharacter);
}
