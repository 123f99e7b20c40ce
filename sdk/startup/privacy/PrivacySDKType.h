/*
 * Names the two policy lists an SDK's privacy link can join.
 */
#pragma once

#include <cstdint>

namespace Zantry::Moxel::Privacy {

enum class PrivacySDKType : int32_t { Analytics = 0, Ads = 1 };

}  // namespace Zantry::Moxel::Privacy
