#pragma once

#include <memory>

#include "game/shell/economy/Item.h"
#include "game/shell/economy/ItemScore.h"
#include "game/shell/economy/ItemValues.h"

// One catalogue item as the screens see it.
struct ItemSummary {
    std::shared_ptr<const Item> item;
    ItemValues values;
    ItemScore score;
    bool isEquipped = false;
    bool isUnlocked = false;  // owned
};
