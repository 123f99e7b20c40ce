/*
 * Passes the audio-ads part of the settings on without parsing it. Null settings are allowed and
 * read as no configuration and no remote configuration.
 */
#include "sdk/ads/config/AudioAdsSettingsProvider.h"

#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Internal::Ads {

AudioAdsSettingsProvider::AudioAdsSettingsProvider(std::shared_ptr<const ZantrySettings> settings)
    : _settings(std::move(settings)) {}

std::optional<std::string> AudioAdsSettingsProvider::GetIosAudioAdConfig() const {
    return std::nullopt;
}

std::optional<std::string> AudioAdsSettingsProvider::GetAndroidAudioAdConfig() const {
    // None stands both for null settings and for settings without the record, so callers need one
    // check.
    return _settings ? _settings->GetAndroidAudioAdConfig() : std::nullopt;
}

bool AudioAdsSettingsProvider::UseRemoteConfig() const {
    return _settings && _settings->UseRemoteConfig();
}

}  // namespace Zantry::Moxel::Internal::Ads
