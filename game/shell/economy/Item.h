#pragma once

#include <string>

#include "game/shell/economy/ItemType.h"
#include "game/shell/economy/Rarity.h"
#include "game/shell/economy/StatType.h"

// An authored item definition. Ids are unique across every catalogue. Sprites, textures and
// templates are named by their resource or template names.
class Item {
public:
    virtual ~Item() = default;

    std::string id;
    std::string name;
    std::string nameLocalizationKey;
    std::string icon;
    ItemType itemType = ItemType::Equipable;
    Rarity rarity = Rarity::Common;
    StatType statType = StatType::Impact;
};
