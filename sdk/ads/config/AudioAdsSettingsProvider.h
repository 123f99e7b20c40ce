#pragma once

#include <memory>

#include "sdk/ads/config/IAudioAdsSettingsProvider.h"

namespace Zantry::Moxel {
class ZantrySettings;
}

namespace Zantry::Moxel::Internal::Ads {

// This build's settings carry no iOS record, so the iOS configuration is always none.
class AudioAdsSettingsProvider final : public IAudioAdsSettingsProvider {
public:
    explicit AudioAdsSettingsProvider(std::shared_ptr<const ZantrySettings> settings);

    std::optional<std::string> GetIosAudioAdConfig() const override;
    std::optional<std::string> GetAndroidAudioAdConfig() const override;
    bool UseRemoteConfig() const override;

private:
    std::shared_ptr<const ZantrySettings> _settings;
};

}  // namespace Zantry::Moxel::Internal::Ads
