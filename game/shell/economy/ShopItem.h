#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/shell/economy/CurrencyType.h"
#include "game/shell/economy/Item.h"
#include "game/shell/economy/LootBoxItem.h"
#include "game/shell/economy/ResetTimer.h"

// An authored shop offer. `id` keys the offer and its time stamp ("LastTriggeredTime" +
// id); `productId` names it in its rewarded-video placement. `name` and `nameParameter`
// are localisation keys; the amounts are added when positive.
struct ShopItem {
    std::string productId;
    std::string id;
    std::string name;
    std::string nameParameter;
    std::string description;
    std::string content;
    ResetTimer resetTimer = ResetTimer::None;
    CurrencyType currencyType = CurrencyType::Gems;
    int price = 0;
    std::string icon;
    std::string background;
    std::shared_ptr<const LootBoxItem> lootboxItem;
    std::vector<std::shared_ptr<const Item>> items;
    int gems = 0;
    int coins = 0;
    int skillpoints = 0;
    int tickets = 0;
};
