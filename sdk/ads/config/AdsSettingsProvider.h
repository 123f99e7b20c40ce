#pragma once

#include <memory>

#include "sdk/ads/config/IAdsSettingsProvider.h"

namespace Zantry::Moxel {
class ZantrySettings;
}

namespace Zantry::Moxel::Internal::Ads {

// Over the settings asset. The settings keep the key records as JSON text; a record that
// cannot be read is logged and taken as absent (the MAX record as an empty one).
class AdsSettingsProvider final : public IAdsSettingsProvider {
public:
    static constexpr const char* TAG = "AdsSettingsProvider";

    // Reads the settings' MAX record once, here.
    explicit AdsSettingsProvider(std::shared_ptr<const ZantrySettings> settings);
    AdsSettingsProvider(std::shared_ptr<const ZantrySettings> settings,
                        std::shared_ptr<AdsKeys> adsKeys);

    std::shared_ptr<AdsKeys> GetMaxAdsKeys() const override;
    std::shared_ptr<IronSourceKeys> GetIronSourceKeys() const override;
    std::shared_ptr<AdMobKeys> GetAdMobKeys() const override;
    std::shared_ptr<AdFrequencyConfiguration> GetAdFrequencyConfiguration() const override;
    bool EnableInEditorEngineAds() const override;
    bool EnableInEditorFSAds() const override;
    bool EnableInEditorRVAds() const override;
    bool EnableInEditorAOAds() const override;
    std::string MaxSdkKey() const override;
    bool UseRemoteConfig() const override;

private:
    std::shared_ptr<const ZantrySettings> _settings;
    std::shared_ptr<AdsKeys> _adsKeys;
};

}  // namespace Zantry::Moxel::Internal::Ads
