#pragma once

#include <cstdint>
#include <string>

#include "sdk/ads/contract/AdFormat.h"
#include "vendor/nefta/NeftaAdapterEvents.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta {

// The Nefta SDK's names of the full-screen formats. Banner and audio ads have none.
class NeftaAdFormatExtensions {
public:
    // The insights mask of the format.
    static int32_t ToNeftaInsights(AdFormat adFormat);
    static ::Vendor::Nefta::AdType ToNeftaAdType(AdFormat adFormat);
    // The format's name in log lines.
    static std::string Name(AdFormat adFormat);
};

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta
