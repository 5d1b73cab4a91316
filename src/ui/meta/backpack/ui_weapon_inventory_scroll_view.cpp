/*
 * Fills a card for each weapon entry and keeps the buy, equip and upgrade buttons in step with the
 * card in focus. Two cards matter at a time: the one that the scroller has centred, found by
 * `FindSelected`, governs the buttons, while the one marked by `SetSelected` counts as equipped
 * and is announced through `WeaponBehavioursSelected`. Enabling subscribes to the entries and
 * makes a first choice; disabling unsubscribes.
 */
#include "ui/meta/backpack/ui_weapon_inventory_scroll_view.h"

#include "engine/scene/describe.h"
#include "ui/meta/number_text.h"

ENGINE_TYPE(UIWeaponInventoryScrollView);

void UIWeaponInventoryScrollView::Describe(engine::Type<UIWeaponInventoryScrollView>& type) {
    type.Required("dataWeaponSo", &UIWeaponInventoryScrollView::dataWeaponSo)
        .Required("weaponUIItemPrefab", &UIWeaponInventoryScrollView::weaponUIItemPrefab)
        .Required("parent", &UIWeaponInventoryScrollView::parent)
        .Required("scroller", &UIWeaponInventoryScrollView::scroller)
        .Required("btnBuy", &UIWeaponInventoryScrollView::btnBuy)
        .Required("btnEquip", &UIWeaponInventoryScrollView::btnEquip)
        .Required("btnUpgrade", &UIWeaponInventoryScrollView::btnUpgrade)
        .Required("txtEquip", &UIWeaponInventoryScrollView::txtEquip)
        .Required("txtUpgradePrice", &UIWeaponInventoryScrollView::txtUpgradePrice);
}

WeaponUIItem& UIWeaponInventoryScrollView::FindSelected() const {
    for (const auto& card : weaponUIItems) {
        if (&card->GetObject() == scroller->SelectedGameObject()) return *card;
    }
    return *weaponUIItems.at(0);
}

WeaponBattleRoyale* UIWeaponInventoryScrollView::SelectedWeapon() const {
    const auto owned = dataWeaponSo->UnlockedWeapons();
    for (const auto& entry : owned) {
        WeaponBattleRoyale& candidate = entry->WeaponBehaviour();
        if (weapon && candidate.GetObject().Name() == weapon->GetObject().Name()) return &candidate;
    }
    // Reached before a choice has been made, or when no unlocked weapon has its name. Null means
    // that nothing is unlocked.
    return owned.empty() ? nullptr : &owned.front()->WeaponBehaviour();
}

void UIWeaponInventoryScrollView::OnWeaponClicked(WeaponUIItem& card) {
    if (!card.IsUnlocked()) return;
    // Marked first, because `UpdateButtonWith` reads the mark to choose between "Equip" and
    // "Equipped".
    SetSelected(card);
    weapon = card.WeaponBehaviour();
    UpdateButtonWith(card.GetWeaponData(), nullptr);
    WeaponBehavioursSelected.Raise(card.GetWeaponData());
}

void UIWeaponInventoryScrollView::UpdateButtonWith(const WeaponData& entry, const WeaponUIItem* card) {
    if (!card) card = &FindSelected();
    // The buttons describe the focused card, so a click on a card off the centre leaves them as
    // they are.
    if (&card->GetWeaponData() != &entry) return;
    // An unlock reported by either the entry or the card is enough to swap the buy button for the
    // equip button.
    const bool locked = !entry.IsUnlocked() && !card->IsUnlocked();
    btnEquip->SetInteractable(!card->IsSelected());
    txtEquip->SetText(card->IsSelected() ? "Equipped" : "Equip");
    btnBuy->GetObject().SetActive(locked);
    btnEquip->GetObject().SetActive(!locked);
    btnUpgrade->GetObject().SetActive(!locked && !entry.IsReachedMaxLevel());
    txtUpgradePrice->SetText(NumberText::Plain(entry.PriceUpgrade().Value()));
}

void UIWeaponInventoryScrollView::SetSelected(const WeaponUIItem& card) {
    for (const auto& each : weaponUIItems) each->SetIsSelected(each == &card);
}

void UIWeaponInventoryScrollView::OnFocusChanged(int) {
    // The scroller stores its new focus before it raises the signal, so the index passed in is not
    // needed.
    const WeaponUIItem& focused = FindSelected();
    UpdateButtonWith(focused.GetWeaponData(), &focused);
}

void UIWeaponInventoryScrollView::OnWeaponBought(WeaponData& entry) {
    // A card that stayed locked would offer an "Equip" that does nothing.
    for (const auto& card : weaponUIItems) card->UpdateLockedState();
    UpdateButtonWith(entry, nullptr);
}

void UIWeaponInventoryScrollView::OnCreate() {
    btnUpgrade->Clicked.Add(this, &UIWeaponInventoryScrollView::Upgrade);
    btnBuy->Clicked.Add(this, &UIWeaponInventoryScrollView::HandleBuyWeapon);
    btnEquip->Clicked.Add(this, &UIWeaponInventoryScrollView::Equip);
    scroller->onFocusChanged.Add(this, &UIWeaponInventoryScrollView::OnFocusChanged);
}

void UIWeaponInventoryScrollView::OnEnable() {
    weaponUIItemPrefab->GetObject().SetActive(false);
    const auto& entries = dataWeaponSo->WeaponDatas();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i]->OnUpgraded.Add(this, &UIWeaponInventoryScrollView::OnWeaponUpgraded);
        entries[i]->OnBought.Add(this, &UIWeaponInventoryScrollView::OnWeaponBought);
        // Cards outlive a disable, so a second enable refills them instead of adding more.
        WeaponUIItem& card = CardAt(i);
        card.GetObject().SetActive(true);
        card.SetWeapon(*entries[i]);
    }
    WeaponUIItem& focused = FindSelected();
    // A locked focus falls back to the first card; if that is locked too, the click is ignored and
    // nothing is announced.
    OnWeaponClicked(focused.IsUnlocked() ? focused : *weaponUIItems.front());
    // The click may have returned early or concerned another card, so the buttons are set again
    // for the focused one.
    UpdateButtonWith(focused.GetWeaponData(), &focused);
}

void UIWeaponInventoryScrollView::OnDisable() {
    for (const auto& entry : dataWeaponSo->WeaponDatas()) {
        entry->OnUpgraded.Remove(this);
        entry->OnBought.Remove(this);
    }
}

WeaponUIItem& UIWeaponInventoryScrollView::CardAt(std::size_t index) {
    // `index` may be at most the present number of cards, as when the first enable asks for 0, 1,
    // 2 in turn. The click handler is attached at creation, so reusing a card does not add a
    // second one.
    if (index == weaponUIItems.size()) {
        WeaponUIItem& card = engine::Instantiate(*weaponUIItemPrefab, {.parent = parent});
        card.Clicked.Add(this, &UIWeaponInventoryScrollView::OnWeaponClicked);
        weaponUIItems.push_back(card);
    }
    return *weaponUIItems[index];
}
