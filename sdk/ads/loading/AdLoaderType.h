#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal::Ads {

// Manual: no automatic load; Simple: load at once; Backoff: load after a growing delay.
enum class AdLoaderType : int32_t { Manual = 0, Simple = 1, Backoff = 2 };

}  // namespace Zantry::Moxel::Internal::Ads
