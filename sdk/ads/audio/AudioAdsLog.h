#pragma once

#include <string>

#include "sdk/ads/audio/AudioAdState.h"

namespace Zantry::Moxel::Internal::Ads {

class AudioAdsLog {
public:
    // Why no audio ad will be shown in `state` (nothing for Ready).
    static void LogIssues(const std::string& tag, AudioAdState state);
    static std::string GetAudioAdsManagerDescription(AudioAdState state);
    static std::string GetAdNetworkStateDescription(const std::string& networkName,
                                                    AudioAdState state);
};

}  // namespace Zantry::Moxel::Internal::Ads
