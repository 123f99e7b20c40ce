#pragma once

#include <cstdint>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Analytics {

// The ad format an ad-watching milestone counts: interstitials (FS) or rewarded videos (RV).
enum class ConversionEventName : int32_t { FS = 0, RV = 1, Unknown = 2 };
ENGINE_ENUM(ConversionEventName, FS, RV, Unknown)

}  // namespace Zantry::Moxel::Internal::Analytics
