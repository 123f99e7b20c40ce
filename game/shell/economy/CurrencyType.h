#pragma once

#include "engine/storage/Record.h"

// What a shop offer is paid with.
enum class CurrencyType { Gems = 0, Coins = 1, RewardedVideo = 2, Free = 3 };
ENGINE_ENUM(CurrencyType, Gems, Coins, RewardedVideo, Free)
