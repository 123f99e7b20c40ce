#pragma once

#include "engine/storage/Record.h"

// Stored as its integer in saved records.
enum class ItemType { Equipable = 0, Consumable = 1, Collectable = 2 };
ENGINE_ENUM(ItemType, Equipable, Consumable, Collectable)
