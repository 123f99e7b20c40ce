#pragma once

#include "engine/storage/Record.h"

// The gear slot an item goes in; the member name also names card children ("Item Gloves").
enum class GearType { Shoes = 0, Gloves = 1, Shirt = 2 };
ENGINE_ENUM(GearType, Shoes, Gloves, Shirt)
