#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/analytics/ads/AdEventAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

class BannerShownAnalyticsInfo : public AdEventAnalyticsInfo {
public:
    // Whether the banner stays hidden when it is displayed.
    std::optional<bool> IsHidden;
};

}  // namespace Zantry::Moxel::Internal::Analytics
