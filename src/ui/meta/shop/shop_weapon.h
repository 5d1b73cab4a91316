#pragma once

#include "ui/meta/shop/shop_item.h"

/// The shop's list: a card for each catalogue entry, kept in step with the coins while it is enabled.
class ShopWeapon final : public engine::Component {
public:
    static void Describe(engine::Type<ShopWeapon>& type);

    void ShowWeaponInShop();
    void OnCoinSpent(const CoinArgument& change);

private:
    void OnEnable() override;
    void Start() override { ShowWeaponInShop(); }
    void OnDisable() override { coinEvent->Unregister(this); }
    void Rewind() { parent->SetAnchoredPosition({0, parent->AnchoredPosition().y}); }

    engine::Ref<CoinArgumentEvent> coinEvent;
    engine::Ref<ShopItem> shopItemPrefab;
    engine::Ref<engine::RectTransform> parent;
    engine::Ref<Quorvel::Skitterden::DataWeaponSO> dataWeaponSo;

    std::vector<engine::Ref<ShopItem>> items;
};
