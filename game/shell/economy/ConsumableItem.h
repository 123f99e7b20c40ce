#pragma once

#include "game/shell/economy/ConsumableType.h"
#include "game/shell/economy/Item.h"

// A currency handed out as a reward (daily rewards carry the amount).
class ConsumableItem : public Item {
public:
    ConsumableItem() { itemType = ItemType::Consumable; }

    ConsumableType type = ConsumableType::Coins;
};
