#pragma once

#include <memory>

namespace Zantry::Moxel::Internal::Ads {

class IAdsPrivacyProvider;
class IAdsSettingsProvider;
class IAudioAdsSettingsProvider;

// Everything an ads start reads about the build and the player, built once per start.
class IAdsConfigurationProvider {
public:
    virtual ~IAdsConfigurationProvider() = default;
    virtual std::shared_ptr<IAdsPrivacyProvider> GetPrivacyProvider() const = 0;
    virtual std::shared_ptr<IAdsSettingsProvider> GetSettingsProvider() const = 0;
    virtual std::shared_ptr<IAudioAdsSettingsProvider> GetAudioAdsSettingsProvider() const = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
