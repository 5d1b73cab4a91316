/*
 * Offers a weapon for a video while the game stands still. The caller hands the weapon and its
 * callback to `OpenForWeapon` and opens the popup separately. The button requests the video, whose
 * payout raises `Rewarded` and closes the popup.
 */
#include "ui/meta/offers/ui_weapon_ad_popup.h"

#include "engine/core/time.h"
#include "engine/scene/describe.h"
#include "gameplay/combat/event_reference_raiser.h"
#include "sdk/ads/ad_manager.h"

class UIPopupEventReferenceRaiser final
    : public Tidewrack::EventReferenceRaiser<UIWeaponAdPopup, UIWeaponAdPopupEvent> {};

ENGINE_TYPE(UIWeaponAdPopup);
ENGINE_TYPE(UIWeaponAdPopupEvent);
ENGINE_TYPE(UIPopupEventReferenceRaiser);

void UIWeaponAdPopup::Describe(engine::Type<UIWeaponAdPopup>& type) {
    type.Base<UIPopup>()
        .Field("txtName", &UIWeaponAdPopup::txtName)
        .Required("imgWeapon", &UIWeaponAdPopup::imgWeapon)
        .Required("btnReward", &UIWeaponAdPopup::btnReward)
        .Field("adPlacement", &UIWeaponAdPopup::adPlacement);
}

void UIWeaponAdPopup::Open() {
    UIPopup::Open();
    engine::Time::SetScale(0);
}

void UIWeaponAdPopup::Close() {
    UIPopup::Close();
    engine::Time::SetScale(1);
}

void UIWeaponAdPopup::OpenForWeapon(const WeaponBattleRoyale& weapon, std::function<void()> onRewarded) {
    // The popup serves one weapon after another, so the button is put back to full size and made
    // clickable each time.
    btnReward->GetTransform().SetLocalScale(1);
    btnReward->SetInteractable(true);
    imgWeapon->SetSprite(weapon.GetSpriteBody());
    // Otherwise the callback for the previous weapon would run again along with this one.
    Rewarded.Clear();
    if (onRewarded) Rewarded.Add(this, std::move(onRewarded));
}

void UIWeaponAdPopup::OnCreate() {
    UIPopup::OnCreate();
    btnReward->Clicked.Add(this, &UIWeaponAdPopup::RequestVideo);
}

void UIWeaponAdPopup::RequestVideo() {
    Quorvel::RequestReward(this, adPlacement, [this] {
        // Raised before `Close` sets the time scale back to 1, so handlers run while time is still
        // stopped.
        Rewarded.Raise();
        Close();
    });
}
