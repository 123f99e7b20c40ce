#include "game/shell/economy/Shop.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "game/shell/GameManager.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/economy/EconomyAssets.h"
#include "game/shell/economy/EconomyClock.h"
#include "game/shell/economy/Inventory.h"
#include "game/shell/economy/LootBoxManager.h"
#include "sdk/startup/ZantryMoxel.h"

using Zantry::Moxel::ZantryMoxel;

void Shop::Awake() {
    if (shopItems.empty()) shopItems = EconomyAssets::Default()->shopItems;
}

void Shop::Start() {
    if (!playerInfos) playerInfos = PlayerInfos::Instance();
}

PlayerInfos* Shop::Infos() {
    if (!playerInfos) playerInfos = PlayerInfos::Instance();
    return playerInfos.Get();
}

std::shared_ptr<const ShopItem> Shop::GetShopItem(const std::string& id) const {
    for (const auto& offer : shopItems)
        if (offer && offer->id == id) return offer;
    return nullptr;
}

Engine::TimeSpan Shop::GetDateTimeFromResetTimer(ResetTimer resetTimer) {
    switch (resetTimer) {
        case ResetTimer::H18:
            return Engine::TimeSpan(18, 0, 0);
        case ResetTimer::H48:
            return Engine::TimeSpan(48, 0, 0);
        case ResetTimer::H4:
            return Engine::TimeSpan(4, 0, 0);
        case ResetTimer::H24:
            return Engine::TimeSpan(24, 0, 0);
        case ResetTimer::M1:
            return Engine::TimeSpan(0, 1, 0);
        default:
            return Engine::TimeSpan::Zero();
    }
}

Engine::DateTime Shop::Stamp(const ShopItem& shopItem) {
    PlayerInfos* infos = PlayerInfos::Instance();
    return infos ? infos->GetLastUpdatedTime(shopItem.id) : Engine::DateTime::MinValue();
}

Engine::TimeSpan Shop::GetCooldown(const ShopItem& shopItem, Engine::DateTime now) {
    // Ticks from year 1: the minimum stamp of an offer never taken stays far inside int64.
    return (Stamp(shopItem) + GetDateTimeFromResetTimer(shopItem.resetTimer)) - now;
}

Engine::TimeSpan Shop::GetCooldown(const ShopItem& shopItem) {
    return GetCooldown(shopItem, EconomyClock::Now());
}

bool Shop::HasCooldown(const ShopItem& shopItem) {
    return GetCooldown(shopItem).TotalSeconds() > 0;
}

bool Shop::CanPurchase(const ShopItem& shopItem) const {
    PlayerInfos* infos = playerInfos ? playerInfos.Get() : PlayerInfos::Instance();
    switch (shopItem.currencyType) {
        case CurrencyType::Gems:
            return infos && infos->Gems() >= shopItem.price;
        case CurrencyType::Coins:
            return infos && infos->Coins() >= shopItem.price;
        case CurrencyType::RewardedVideo:
        case CurrencyType::Free:
            return Stamp(shopItem) + GetDateTimeFromResetTimer(shopItem.resetTimer) <
                   EconomyClock::Now();
    }
    return false;
}

void Shop::Purchase(const std::string& id, std::function<void()> callback) {
    std::shared_ptr<const ShopItem> offer = GetShopItem(id);
    if (!offer) {
        Engine::Debug::LogWarning("Product " + id + " not found");
        return;
    }
    if (!CanPurchase(*offer)) {
        Engine::Debug::LogWarning("Can't purchase " + id);
        onInsufficientCurrency.Invoke(offer);
        return;
    }
    PlayerInfos* infos = Infos();
    if (!infos) {
        Engine::Debug::LogError("Shop: no player state; " + id + " is not sold");
        return;
    }
    switch (offer->currencyType) {
        case CurrencyType::Gems:
            infos->SetGems(-offer->price);
            break;
        case CurrencyType::Coins:
            infos->SetCoins(-offer->price);
            break;
        case CurrencyType::Free:
            infos->SetLastUpdatedTime(offer->id);
            break;
        case CurrencyType::RewardedVideo: {
            Engine::Ref<Shop> self(this);
            ZantryMoxel::ShowRewardedVideo(
                [self, offer, callback = std::move(callback)](bool rewarded) {
                    if (!rewarded || !self) return;
                    if (PlayerInfos* p = self->Infos()) p->SetLastUpdatedTime(offer->id);
                    self->GetItem(*offer);
                    if (callback) callback();
                },
                "shop_" + offer->productId + "_RV");
            return;
        }
    }
    GetItem(*offer);
    if (callback) callback();
}

void Shop::GetItem(const ShopItem& shopItem) {
    playerInfos = PlayerInfos::Instance();
    PlayerInfos* infos = playerInfos.Get();
    if (!infos) {
        Engine::Debug::LogError("Shop: no player state; " + shopItem.id + " is not granted");
        return;
    }
    if (shopItem.gems > 0) infos->SetGems(shopItem.gems);
    if (shopItem.coins > 0) infos->SetCoins(shopItem.coins);
    Inventory* inv = inventory ? inventory.Get() : Engine::FindFirstObjectByType<Inventory>();
    for (const auto& item : shopItem.items) {
        if (!item) continue;
        if (inv)
            inv->UnlockItem(item->id);
        else
            Engine::Debug::LogError("Shop: no inventory; " + item->id + " is not granted");
    }
    if (shopItem.skillpoints > 0) infos->SetSkillPoints(shopItem.skillpoints);
    if (shopItem.tickets > 0) infos->SetTickets(shopItem.tickets);
    if (shopItem.lootboxItem) {
        LootBoxManager* bags =
            lootBoxManager ? lootBoxManager.Get() : Engine::FindFirstObjectByType<LootBoxManager>();
        if (!bags) {
            Engine::Debug::LogError("Shop: no loot-bag manager; the bag of " + shopItem.id +
                                    " is not opened");
            return;
        }
        // Leaving the prize screen reloads the scene.
        bags->SetNextButtonListener([] {
            if (GameManager* hub = GameManager::Instance()) hub->RestartLevel();
        });
        bags->OpenLootboxShop(shopItem.lootboxItem);
    }
}
