/*
 * Mirrors the player's inventory in a row of reusable slots. An inventory change refills the slots
 * and then moves the highlight. A tap runs from the button through `OnSelected` to `Select`, which
 * asks the player to equip; the highlight follows when the inventory reports the new weapon.
 */
#include "ui/hud/weapon_bar.h"

#include "engine/motion/transform_tweens.h"
#include "engine/scene/describe.h"
#include "engine/widgets/widget_tweens.h"

namespace Quorvel::Skitterden {

using namespace engine;

ENGINE_TYPE(WeaponBarItem);
ENGINE_TYPE(WeaponBar);

namespace {

constexpr float kPopSeconds = 0.3f;
constexpr float kHighlightSeconds = 0.3f;

}  // namespace

void WeaponBarItem::Describe(Type<WeaponBarItem>& type) {
    type.Found("button", &WeaponBarItem::button)
        .Required("imgSelectedBackground", &WeaponBarItem::imgSelectedBackground)
        .Required("imgGun", &WeaponBarItem::imgGun);
}

void WeaponBarItem::OnCreate() {
    button->Clicked.Add(this, [this] {
        // Calling an empty `std::function` would throw, and a slot has no handler until the bar
        // sets one.
        if (OnSelected) OnSelected();
    });
}

void WeaponBarItem::SetGun(kit::WeaponBehaviour& weapon) {
    weaponBehaviour = weapon;
    imgGun->SetSprite(weapon.GetSpriteBody());
}

void WeaponBarItem::Appear() {
    GetObject().SetActive(true);
    GetTransform().SetLocalScale(0);
    TweenScale(GetTransform(), 1.0f, kPopSeconds).Ease(Ease::OutBack);
}

void WeaponBarItem::Disappear() {
    TweenScale(GetTransform(), 0.0f, kPopSeconds).Ease(Ease::OutBack).OnComplete(this, [this] {
        // The slot stays active until the shrinking ends, or it would vanish at once.
        GetObject().SetActive(false);
    });
}

void WeaponBarItem::FadeHighlight(float alpha) {
    // Stops the opposite fade, which would otherwise pull on the same alpha.
    KillTweens(imgSelectedBackground);
    TweenAlpha(imgSelectedBackground, alpha, kHighlightSeconds);
}

void WeaponBar::Describe(Type<WeaponBar>& type) {
    type.Required("playerReferenceEvent", &WeaponBar::playerReferenceEvent)
        .Required("itemPrefab", &WeaponBar::itemPrefab)
        .Operation("ForceUpdateItems", &WeaponBar::ForceUpdateItems);
}

void WeaponBar::OnPlayer(Ref<Tidewrack::Character> character) {
    player = character.As<Player>();
    inventory = player->GetInventory();
    inventory->Changed.Add(this, &WeaponBar::OnInventoryChanged);
    inventory->EquippedWeaponChanged.Add(this, &WeaponBar::OnWeaponChanged);
}

void WeaponBar::OnInventoryChanged(int, kit::WeaponBehaviour& weapon) {
    // The slots need their weapons first, because `Activate` finds the right one by the weapon it
    // holds.
    ForceUpdateItems();
    Activate(weapon);
}

void WeaponBar::ForceUpdateItems() {
    const auto& weapons = inventory->Weapons();
    for (int i = 0; i < std::ssize(weapons); ++i) {
        // Slots are reused by position and added only when they run short. With five slots and
        // three weapons, 0 to 2 are refilled, and 3 and 4 disappear below but stay in `items`.
        WeaponBarItem& item = i < std::ssize(items) ? *items[i] : CreateAndAddItem();
        item.SetGun(*weapons[i]);
        item.Appear();
        // The index is captured by value, so each slot keeps its own after the loop has moved on.
        item.OnSelected = [this, i] { Select(i); };
    }
    for (std::size_t i = weapons.size(); i < items.size(); ++i) items[i]->Disappear();
}

void WeaponBar::Select(int index) {
    // Tapping the weapon already in hand does nothing.
    if (inventory->GetEquippedIndex() != index) player->Equip(index);
}

WeaponBarItem& WeaponBar::CreateAndAddItem() {
    WeaponBarItem& item = Instantiate(*itemPrefab, {.parent = &GetTransform()});
    item.GetObject().SetActive(false);
    items.push_back(item);
    return item;
}

void WeaponBar::Activate(kit::WeaponBehaviour& weapon) {
    for (WeaponBarItem* item : items) {
        // Compared by address, so two weapons of the same kind still have separate highlights.
        if (item->WeaponBehaviour() == &weapon) {
            item->Activate();
        } else {
            item->Deactivate();
        }
    }
}

}  // namespace Quorvel::Skitterden
