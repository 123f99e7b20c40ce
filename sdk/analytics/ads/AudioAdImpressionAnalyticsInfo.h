/*
 * Adds an ad unit format and revenue to the common audio ad record; Copy() carries over neither.
 */
#pragma once

#include <string>

#include "sdk/analytics/ads/AudioAdAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

class AudioAdImpressionAnalyticsInfo : public AudioAdAnalyticsInfo {
public:
    std::string AdUnitFormat;
    // In USD.
    double Revenue = 0;
};

}  // namespace Zantry::Moxel::Internal::Analytics
