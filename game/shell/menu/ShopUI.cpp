/*
 * Switches the shop's panel and background together, and tells the tab bar whether a free offer is
 * ready by stopping at the first one without a cooldown.
 */
#include "game/shell/menu/ShopUI.h"

#include "engine/core/Engine.h"
#include "game/shell/economy/Shop.h"

void ShopUI::Show(bool value) {
    if (shopPanel) shopPanel->SetActive(value);
    if (shopBackground) shopBackground->SetActive(value);
}

bool ShopUI::HasNewGiftAvailable() const {
    // An assigned shop wins; otherwise the scene is searched again on every call.
    const Shop* model = shop ? shop.Get() : Engine::FindFirstObjectByType<Shop>();
    if (!model) return false;
    for (const char* id : {"free_coins", "free_gems", "free_lootbox", "skillpoint_1"}) {
        auto offer = model->GetShopItem(id);
        // An offer the shop does not sell is never ready.
        if (offer && !Shop::HasCooldown(*offer)) return true;
    }
    return false;
}
