#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal::Ads {

// The mediations the ads module can run. It sits below the ads module because the settings
// asset names the default one.
enum class MediationType : int32_t { Fake = 0, MaxAds = 1, IronSource = 2, Quav = 3, AdMob = 4 };

// "Fake", "MaxAds", ...; null for a value outside the enumeration.
const char* MediationTypeName(MediationType type);

}  // namespace Zantry::Moxel::Internal::Ads
