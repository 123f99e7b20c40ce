/*
 * Extends the ad event record with an ad count and a loaded flag, for a shown reward button.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/analytics/ads/AdEventAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

class RewardButtonShownEventAnalyticsInfo : public AdEventAnalyticsInfo {
public:
    int32_t AdCount = 0;
    bool AdLoaded = false;
};

}  // namespace Zantry::Moxel::Internal::Analytics
