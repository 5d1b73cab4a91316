/*
 * Runs the weapon selection screen: the arrows step through the models in a ring, and each step
 * slides one out, slides the next in and sets the bars anew. All the Current accessors go through
 * currentIndex, which must be a valid place in gunModels, so the list can't be empty. Taking a
 * weapon needs a reward first, declining doesn't, and both announce the choice before they close
 * the screen.
 */
#include "ui/meta/gun_selector/ui_gun_selector.h"

#include "engine/scene/describe.h"
#include "sdk/ads/ad_manager.h"

namespace {

constexpr float kHeadroom = 1.2f;  ///< A full bar, against the best weapon's figure.

}  // namespace

ENGINE_TYPE(UIGunSelectorSO);
ENGINE_TYPE(UIGunSelector);

void UIGunSelector::Describe(engine::Type<UIGunSelector>& type) {
    type.Base<UICanvas>()
        .Required("gunModels", &UIGunSelector::gunModels)
        .Required("txtWeaponName", &UIGunSelector::txtWeaponName)
        .Required("gunSelectorSO", &UIGunSelector::gunSelectorSO)
        .Required("camera", &UIGunSelector::camera)
        .Required("accuracyStats", &UIGunSelector::accuracyStats)
        .Required("rateStats", &UIGunSelector::rateStats)
        .Required("damageStats", &UIGunSelector::damageStats)
        .Required("btnPrevious", &UIGunSelector::btnPrevious)
        .Required("btnNext", &UIGunSelector::btnNext)
        .Required("btnGet", &UIGunSelector::btnGet)
        .Required("btnNoThanks", &UIGunSelector::btnNoThanks)
        .Field("offset", &UIGunSelector::offset)
        .Field("currentIndex", &UIGunSelector::currentIndex);
}

void UIGunSelector::Open() {
    UICanvas::Open();
    camera->GetObject().SetActive(true);
}

void UIGunSelector::Close() {
    UICanvas::Close();
    camera->GetObject().SetActive(false);
}

void UIGunSelector::UpdateStats() {
    const kit::WeaponBehaviour& gun = CurrentGun();
    txtWeaponName->SetText(gun.GetName());
    // The spread is passed on as it is. Whether a small one gives a long or a short bar depends on
    // that bar's isRevert.
    accuracyStats->SetValue(gun.GetSpread());
    rateStats->SetValue(gun.GetRateOfFire());
    damageStats->SetValue(gun.GetDamage());
}

void UIGunSelector::SetMaxValue() {
    float highestRate = 0;
    float highestDamage = 0;
    for (const auto& model : gunModels) {
        highestRate = std::max(highestRate, model->WeaponBehaviour().GetRateOfFire());
        highestDamage = std::max(highestDamage, model->WeaponBehaviour().GetDamage());
    }
    accuracyStats->SetRange(0, 1);
    // If the fastest weapon has a rate of 10, the bar's range ends at 12, and that weapon fills
    // about 83% of it.
    rateStats->SetRange(0, kHeadroom * highestRate);
    damageStats->SetRange(0, kHeadroom * highestDamage);
}

void UIGunSelector::DisableAllExceptCurrent() {
    for (const auto& model : gunModels) {
        if (model != &CurrentGunModel()) model->GetObject().SetActive(false);
    }
}

void UIGunSelector::OnCreate() {
    gunSelectorSO->UIGunSelector = this;
    // Without a parent the camera takes neither its place nor its active state from another
    // object, so Open and Close switch it themselves.
    camera->GetTransform().SetParent(nullptr);
    UICanvas::OnCreate();
    btnNext->Clicked.Add(this, &UIGunSelector::Next);
    btnPrevious->Clicked.Add(this, &UIGunSelector::Previous);
    btnGet->Clicked.Add(this, &UIGunSelector::Take);
    btnNoThanks->Clicked.Add(this, &UIGunSelector::Decline);
    DisableAllExceptCurrent();
    CurrentGunModel().GetObject().SetActive(true);
    // The ranges must be set before the first UpdateStats, because SetValue turns a figure into a
    // share at once and keeps only the share.
    SetMaxValue();
    UpdateStats();
}

void UIGunSelector::Browse(int direction) {
    const int count = static_cast<int>(gunModels.size());
    // With an offset of 0.6, Next gives z = -0.6: the old model leaves to there and the new one
    // comes in from 0.6. Previous mirrors both.
    const engine::Vec3 travel = engine::kForward * (-offset * static_cast<float>(direction));
    UIGunModel& old = CurrentGunModel();
    // Adding the count keeps the remainder from going negative: from index 0 of 5, a step back
    // gives (0 - 1 + 5) % 5 = 4.
    currentIndex = (currentIndex + direction + count) % count;
    // The model is held by reference, since currentIndex has already moved on when the slide ends.
    // Disappear must run before Appear: with a single model both act on the same one, and the
    // entrance then cancels the switching off.
    old.Disappear(travel).OnComplete(old, [&old] { old.GetObject().SetActive(false); });
    CurrentGunModel().GetObject().SetActive(true);
    CurrentGunModel().Appear(travel);
    UpdateStats();
}

void UIGunSelector::Take() {
    Quorvel::RequestReward(this, "weapon_selection", [this] {
        OnGet.Raise(CurrentGunPrefab());
        Close();
    });
}

void UIGunSelector::Decline() {
    OnNoThanks.Raise();
    Close();
}
