#pragma once

#include <string>

#include "engine/storage/Record.h"
#include "game/shell/economy/Rarity.h"
#include "game/shell/economy/StatType.h"

// The saved progress of one catalogue item, under the item's id: its level and the stat
// value of that level.
class ItemValues {
public:
    ItemValues() = default;
    ItemValues(std::string id, int level, StatType stat, Rarity rarity);
    virtual ~ItemValues() = default;
    ItemValues(const ItemValues&) = default;
    ItemValues& operator=(const ItemValues&) = default;

    std::string id;
    int level = 1;
    StatType stat = StatType::Impact;
    Rarity rarity = Rarity::Common;
    float statValue = 0;

    // Level + 1, then the stat value of the new level.
    virtual void AddLevel();
    // The stat value of the record's own level, stat and rarity.
    void Refresh();

    // Makes the record known to the JSON store ("ItemValues").
    static void RegisterType();
};
ENGINE_RECORD(ItemValues, id, level, stat, rarity, statValue)
