#pragma once

#include <memory>
#include <string>

namespace Zantry::Moxel::Internal::Ads {

struct AdsKeys;
struct IronSourceKeys;
struct AdMobKeys;
struct AdFrequencyConfiguration;

// The build settings as the ads module reads them.
class IAdsSettingsProvider {
public:
    virtual ~IAdsSettingsProvider() = default;
    // The MAX record; the same object at every call.
    virtual std::shared_ptr<AdsKeys> GetMaxAdsKeys() const = 0;
    // Read at each call; none when the settings hold none.
    virtual std::shared_ptr<IronSourceKeys> GetIronSourceKeys() const = 0;
    virtual std::shared_ptr<AdMobKeys> GetAdMobKeys() const = 0;
    // A new record at each call.
    virtual std::shared_ptr<AdFrequencyConfiguration> GetAdFrequencyConfiguration() const = 0;
    virtual bool EnableInEditorEngineAds() const = 0;
    virtual bool EnableInEditorFSAds() const = 0;
    virtual bool EnableInEditorRVAds() const = 0;
    virtual bool EnableInEditorAOAds() const = 0;
    virtual std::string MaxSdkKey() const = 0;
    // Whether pacing follows remote configuration.
    virtual bool UseRemoteConfig() const = 0;
};

}  // namespace Zantry::Moxel::Internal::Ads
