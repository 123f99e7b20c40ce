#pragma once

#include <string>

#include "game/shell/economy/GearType.h"
#include "game/shell/economy/Item.h"

// A shirt, a pair of shoes or of gloves; the texture is put on the character's model.
class GearItem : public Item {
public:
    std::string texture;
    GearType gearType = GearType::Shirt;
};
