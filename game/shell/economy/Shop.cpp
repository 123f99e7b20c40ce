/*
 * Sells offers in stages: the id is looked up, CanPurchase checks the balance or the timer, and
 * CanGrant checks that the services needed by the contents can be reached. Sell then takes the
 * price or stamps the offer and hands it to GetItem, at once or, for a rewarded video, when the
 * video reports its result. CanGrant is asked again in Sell and GetItem, because time may have
 * passed and GetItem can also be called directly. The amount setters of the player state add their
 * argument, so a price is passed as a negative number.
 */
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
        // The arguments are hours, minutes, seconds, so this span is one minute.
        case ResetTimer::M1:
            return Engine::TimeSpan(0, 1, 0);
        default:
            return Engine::TimeSpan::Zero();
    }
}

Engine::DateTime Shop::Stamp(const ShopItem& shopItem) {
    PlayerInfos* infos = PlayerInfos::Instance();
    // Without a player state an offer reads as never taken; CanGrant still refuses to hand it
    // over.
    return infos ? infos->GetLastUpdatedTime(shopItem.id) : Engine::DateTime::MinValue();
}

// Stamped at 10:00 with a four-hour timer, an offer asked about at 13:00 has one hour left.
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
            // The comparison is strict: at the exact end of the span the offer is still refused.
            // With no timer the span is zero, so the offer is open again once the clock has moved
            // past the stamp.
            return Stamp(shopItem) + GetDateTimeFromResetTimer(shopItem.resetTimer) <
                   EconomyClock::Now();
    }
    return false;
}

Inventory* Shop::TheInventory() const {
    // Looked up anew on each call when none is assigned, so an inventory that appears later is
    // found.
    return inventory ? inventory.Get() : Engine::FindFirstObjectByType<Inventory>();
}

LootBoxManager* Shop::TheLootBoxManager() const {
    return lootBoxManager ? lootBoxManager.Get() : Engine::FindFirstObjectByType<LootBoxManager>();
}

bool Shop::CanGrant(const ShopItem& shopItem) const {
    if (!(playerInfos ? playerInfos.Get() : PlayerInfos::Instance())) return false;
    bool hasItems = false;
    // Null entries do not count: a list holding nothing else needs no inventory, and GetItem skips
    // them too.
    for (const auto& item : shopItem.items) hasItems = hasItems || item;
    if (hasItems && !TheInventory()) return false;
    if (shopItem.lootboxItem && !TheLootBoxManager()) return false;
    return true;
}

void Shop::Purchase(const std::string& id, std::function<void()> callback,
                    std::function<void()> onFailed) {
    // Refers to the parameter itself, so it is usable only until onFailed is moved into the video
    // handler below.
    auto fail = [&onFailed] {
        if (onFailed) onFailed();
    };
    std::shared_ptr<const ShopItem> offer = GetShopItem(id);
    if (!offer) {
        Engine::Debug::LogWarning("Product " + id + " not found");
        fail();
        return;
    }
    if (!CanPurchase(*offer)) {
        Engine::Debug::LogWarning("Can't purchase " + id);
        onInsufficientCurrency.Invoke(offer);
        fail();
        return;
    }
    // Paid means given: nothing is taken for what cannot be handed over.
    if (!CanGrant(*offer)) {
        Engine::Debug::LogError("Shop: " + id + " cannot be granted now; nothing is taken");
        // onInsufficientCurrency stays silent here, since the player could have paid.
        fail();
        return;
    }
    if (offer->currencyType == CurrencyType::RewardedVideo) {
        // The result may arrive after this call has returned. The handler therefore owns the offer
        // and both callbacks, and tests the reference to the shop before using it.
        Engine::Ref<Shop> self(this);
        ZantryMoxel::ShowRewardedVideo(
            [self, offer, callback = std::move(callback),
             onFailed = std::move(onFailed)](bool rewarded) {
                // A skipped video, a vanished shop and a failed sale all end in onFailed, with no
                // stamp written for the first two.
                const bool granted = rewarded && self && self->Sell(*offer);
                if (granted && callback) callback();
                if (!granted && onFailed) onFailed();
            },
            "shop_" + offer->productId + "_RV");
        return;
    }
    if (Sell(*offer)) {
        if (callback) callback();
    } else {
        fail();
    }
}

bool Shop::Sell(const ShopItem& offer) {
    PlayerInfos* infos = Infos();
    // Checked before the switch, so a refusal here leaves balance and stamp untouched.
    if (!infos || !CanGrant(offer)) {
        Engine::Debug::LogError("Shop: " + offer.id + " cannot be granted now; nothing is taken");
        return false;
    }
    // The price, the stamp and the contents reach the store in one save.
    PlayerInfos::SaveBatch oneSave;
    switch (offer.currencyType) {
        case CurrencyType::Gems:
            infos->SetGems(-offer.price);
            break;
        case CurrencyType::Coins:
            infos->SetCoins(-offer.price);
            break;
        case CurrencyType::Free:
        case CurrencyType::RewardedVideo:
            infos->SetLastUpdatedTime(offer.id);
            break;
    }
    if (GetItem(offer)) return true;
    // Not expected after CanGrant; the price goes back.
    if (offer.currencyType == CurrencyType::Gems) infos->SetGems(offer.price);
    if (offer.currencyType == CurrencyType::Coins) infos->SetCoins(offer.price);
    return false;
}

bool Shop::GetItem(const ShopItem& shopItem) {
    playerInfos = PlayerInfos::Instance();
    PlayerInfos* infos = playerInfos.Get();
    if (!infos || !CanGrant(shopItem)) {
        Engine::Debug::LogError("Shop: " + shopItem.id +
                                " is not granted (no player state, inventory or loot-bag screen)");
        return false;
    }
    if (shopItem.gems > 0) infos->SetGems(shopItem.gems);
    if (shopItem.coins > 0) infos->SetCoins(shopItem.coins);
    // May be null when the offer has no items; CanGrant has ruled that out for an offer that has
    // some.
    Inventory* inv = TheInventory();
    for (const auto& item : shopItem.items)
        if (item) inv->UnlockItem(item->id);
    if (shopItem.skillpoints > 0) infos->SetSkillPoints(shopItem.skillpoints);
    if (shopItem.tickets > 0) infos->SetTickets(shopItem.tickets);
    if (shopItem.lootboxItem) {
        LootBoxManager* bags = TheLootBoxManager();
        // Leaving the prize screen reloads the scene.
        bags->SetNextButtonListener([] {
            // The manager is looked up when the button is pressed, not when the bag is bought.
            if (GameManager* hub = GameManager::Instance()) hub->RestartLevel();
        });
        // Opened last, after the listener is in place and the offer's own amounts and items have
        // been granted.
        bags->OpenLootboxShop(shopItem.lootboxItem);
    }
    return true;
}
