/*
 * Adds a loaded flag to the common audio ad record, false until set.
 */
#pragma once

#include <string>

#include "sdk/analytics/ads/AudioAdAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

class AudioAdTriggerAnalyticsInfo : public AudioAdAnalyticsInfo {
public:
    bool AdLoaded = false;
};

}  // namespace Zantry::Moxel::Internal::Analytics
