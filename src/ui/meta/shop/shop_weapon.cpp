/*
 * Builds the cards once at the start and refreshes them on coin changes while enabled.
 * `ShowWeaponInShop` appends to `items` without clearing it, so a second call would add a second
 * set.
 */
#include "ui/meta/shop/shop_weapon.h"

#include "engine/scene/describe.h"

ENGINE_TYPE(ShopWeapon);

void ShopWeapon::Describe(engine::Type<ShopWeapon>& type) {
    type.Required("coinEvent", &ShopWeapon::coinEvent)
        .Required("shopItemPrefab", &ShopWeapon::shopItemPrefab)
        .Required("parent", &ShopWeapon::parent)
        .Required("dataWeaponSo", &ShopWeapon::dataWeaponSo);
}

void ShopWeapon::ShowWeaponInShop() {
    Rewind();
    for (const auto& entry : dataWeaponSo->WeaponDatas()) {
        ShopItem& item = engine::Instantiate(*shopItemPrefab, {.parent = parent});
        item.GetObject().SetActive(true);
        item.SetWeapon(*entry);
        items.push_back(item);
    }
}

void ShopWeapon::OnCoinSpent(const CoinArgument&) {
    // Spending on one card can push the others from coins to video, so the whole list is
    // refreshed.
    for (const auto& item : items) item->UpdateButtonsState();
}

void ShopWeapon::OnEnable() {
    Rewind();
    coinEvent->Register(this, &ShopWeapon::OnCoinSpent);
}
