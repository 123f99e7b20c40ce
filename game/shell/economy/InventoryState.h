#pragma once

#include <string>
#include <vector>

#include "engine/storage/Record.h"

// What the player wears, saved under "inventoryState". Ball ids are in slot order; an
// empty gloves id means no gloves are worn.
struct InventoryState {
    std::vector<std::string> equippedBallIds;
    std::string equippedShoesId;
    std::string equippedGlovesId;
    std::string equippedShirtId;

    // Makes the record known to the JSON store ("InventoryState").
    static void RegisterType();
};
ENGINE_RECORD(InventoryState, equippedBallIds, equippedShoesId, equippedGlovesId, equippedShirtId)
