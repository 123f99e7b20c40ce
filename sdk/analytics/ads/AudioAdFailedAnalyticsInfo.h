/*
 * Adds an error code to the common audio ad record; Copy() leaves it empty.
 */
#pragma once

#include <string>

#include "sdk/analytics/ads/AudioAdAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

class AudioAdFailedAnalyticsInfo : public AudioAdAnalyticsInfo {
public:
    std::string ErrorCode;
};

}  // namespace Zantry::Moxel::Internal::Analytics
