/*
 * Holds the three ads providers handed to the constructor and gives them out as shared pointers.
 * It checks nothing itself, so a getter returns null where null was passed in, and repeated calls
 * return the same object.
 */
#pragma once

#include "sdk/ads/config/IAdsConfigurationProvider.h"

namespace Zantry::Moxel::Internal::Ads {

class AdsConfigurationProvider final : public IAdsConfigurationProvider {
public:
    AdsConfigurationProvider(std::shared_ptr<IAdsSettingsProvider> settings,
                             std::shared_ptr<IAdsPrivacyProvider> privacyProvider,
                             std::shared_ptr<IAudioAdsSettingsProvider> audioSettings)
        : _settings(std::move(settings)),
          _privacyProvider(std::move(privacyProvider)),
          _audioSettings(std::move(audioSettings)) {}

    std::shared_ptr<IAdsPrivacyProvider> GetPrivacyProvider() const override {
        return _privacyProvider;
    }
    std::shared_ptr<IAdsSettingsProvider> GetSettingsProvider() const override { return _settings; }
    std::shared_ptr<IAudioAdsSettingsProvider> GetAudioAdsSettingsProvider() const override {
        return _audioSettings;
    }

private:
    // Fixed at construction, since no method replaces them. A caller that keeps a returned pointer
    // keeps that provider alive after this object is gone.
    std::shared_ptr<IAdsSettingsProvider> _settings;
    std::shared_ptr<IAdsPrivacyProvider> _privacyProvider;
    std::shared_ptr<IAudioAdsSettingsProvider> _audioSettings;
};

}  // namespace Zantry::Moxel::Internal::Ads
