/*
 * Names the two fullscreen ad formats, whose integer values AdProcessStateSummary stores as the
 * active format.
 */
#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal::Analytics {

enum class AdMemoryFormat : int32_t { Interstitial = 0, Rewarded = 1 };

}  // namespace Zantry::Moxel::Internal::Analytics
