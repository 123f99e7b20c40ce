#pragma once

#include <memory>

#include "game/shell/economy/Item.h"
#include "game/shell/economy/LootBoxItem.h"

// One day of the daily-reward track: a ball or gear item, a consumable with its amount, or
// (without an item) a loot bag.
struct DailyRewardItem {
    std::shared_ptr<const Item> item;
    std::shared_ptr<const LootBoxItem> lootBoxItem;
    int quantity = 1;
};
