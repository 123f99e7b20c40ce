/*
 * Registers the equipment record with the storage layer under its own name.
 */
#include "game/shell/economy/InventoryState.h"

#include "engine/storage/RegisterType.h"

void InventoryState::RegisterType() {
    Engine::RegisterType<InventoryState>("InventoryState");
}
