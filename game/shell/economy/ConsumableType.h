#pragma once

#include "engine/storage/Record.h"

// The currency a consumable adds to.
enum class ConsumableType { Gems = 0, Coins = 1, Skillpoints = 2, Tickets = 3 };
ENGINE_ENUM(ConsumableType, Gems, Coins, Skillpoints, Tickets)
