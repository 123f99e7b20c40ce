#pragma once

#include "engine/storage/Record.h"

// The one stat an item raises. Stored as its integer in saved records.
enum class StatType { Impact = 0, SpeedBonus = 1, Accuracy = 2, Hook = 3 };
ENGINE_ENUM(StatType, Impact, SpeedBonus, Accuracy, Hook)
