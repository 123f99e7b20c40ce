#pragma once

#include "engine/storage/Record.h"

// Stored as its integer in saved records; the member name keys texts ("Rarity.Rare").
enum class Rarity { Common = 0, Rare = 1, Mythic = 2, Tournament = 3 };
ENGINE_ENUM(Rarity, Common, Rare, Mythic, Tournament)
