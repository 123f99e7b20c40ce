#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/storage/DateTime.h"
#include "engine/storage/TimeSpan.h"
#include "game/shell/economy/ResetTimer.h"
#include "game/shell/economy/ShopItem.h"

class Inventory;
class LootBoxManager;
class PlayerInfos;

// The shop's offers: each paid with gems, coins, a rewarded video or nothing, the last two
// on a reset timer stamped under "LastTriggeredTime" + the offer's id. Checks whether an
// offer can be taken now, takes the price and grants the contents. Main thread only.
class Shop : public Engine::Component {
public:
    // The authored offers; the content's offers when none are set.
    std::vector<std::shared_ptr<const ShopItem>> shopItems;
    // Services; the scene's when not set.
    Engine::Ref<Inventory> inventory;
    Engine::Ref<LootBoxManager> lootBoxManager;
    // Taken on the first frame and again at every grant.
    Engine::Ref<PlayerInfos> playerInfos;

    // An offer the player cannot afford (or whose cooldown runs).
    Engine::Event<std::shared_ptr<const ShopItem>> onInsufficientCurrency;

    void Awake() override;
    void Start() override;

    // The first offer with that id; null when there is none.
    std::shared_ptr<const ShopItem> GetShopItem(const std::string& id) const;
    bool CanPurchase(const ShopItem& shopItem) const;
    // Takes the offer with that id; `callback` (may be empty) runs after a successful grant,
    // `onFailed` (may be empty) when nothing was sold: no such offer, not affordable, or a
    // grant that cannot happen now (then no price is taken and no cooldown starts).
    void Purchase(const std::string& id, std::function<void()> callback = {},
                  std::function<void()> onFailed = {});
    // Whether every part of the offer can be granted now: the player state, the inventory
    // for its items, the loot-bag screen for its bag.
    bool CanGrant(const ShopItem& shopItem) const;
    // Grants the contents: gems, coins, items, skill points, tickets, then the loot bag.
    // All or nothing: false, with an error line, when CanGrant is false.
    bool GetItem(const ShopItem& shopItem);

    // (The offer's stamp + its reset span) - now: zero or negative once it can be taken.
    static Engine::TimeSpan GetCooldown(const ShopItem& shopItem);
    static Engine::TimeSpan GetCooldown(const ShopItem& shopItem, Engine::DateTime now);
    static bool HasCooldown(const ShopItem& shopItem);
    static Engine::TimeSpan GetDateTimeFromResetTimer(ResetTimer resetTimer);

private:
    PlayerInfos* Infos();
    Inventory* TheInventory() const;
    LootBoxManager* TheLootBoxManager() const;
    // Takes the price (or stamps the offer) and grants it, in one save; refunds when the
    // grant fails.
    bool Sell(const ShopItem& offer);
    static Engine::DateTime Stamp(const ShopItem& shopItem);
};
