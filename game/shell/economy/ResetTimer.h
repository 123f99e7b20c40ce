#pragma once

#include "engine/storage/Record.h"

// How long a rewarded-video or free offer stays taken.
enum class ResetTimer { None = 0, H18 = 1, H48 = 2, H4 = 3, H24 = 4, M1 = 5 };
ENGINE_ENUM(ResetTimer, None, H18, H48, H4, H24, M1)
