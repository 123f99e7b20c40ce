#pragma once

#include <optional>
#include <string>

namespace Zantry::Moxel::Internal::Ads {

// The audio-ads part of the settings, for the audio ads manager. The configurations are
// the JSON text of the settings' members (none when absent); their owner reads them.
class IAudioAdsSettingsProvider {
public:
    virtual ~IAudioAdsSettingsProvider() = default;
    virtual std::optional<std::string> GetIosAudioAdConfig() const = 0;
    virtual std::optional<std::string> GetAndroidAudioAdConfig() const = 0;
    virtual bool UseRemoteConfig() const = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
