#pragma once

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "sdk/ads/lifecycle/IAppCycleListener.h"
#include "sdk/startup/settings/GdprConsent.h"
#include "sdk/startup/settings/PrivacyInfo.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Internal::Analytics {
class AdsAnalyticsManager;
}
namespace Zantry::Moxel::Internal::Ads {
struct AdsPrefabsSettings;
class IAdsConfigurationProvider;
}  // namespace Zantry::Moxel::Internal::Ads

namespace Zantry::Moxel::Ads::Bridge {

// The bridge the SDK host creates at its start: it preloads the mediation choice, runs the
// post-consent start of the ads module (ad analytics, then ZantryAds) and lists the ad
// networks' privacy links; it starts audio ads after the ads entry and forwards the
// application's pause to them. Main thread.
class AdsWrapper final : public Internal::Ads::IAppCycleListener {
public:
    // Keeps the host's transform, creates the ad analytics, reads AdsPrefabsSettings and
    // preloads the ads module.
    explicit AdsWrapper(Engine::Transform* parent);
    ~AdsWrapper() override;
    AdsWrapper(const AdsWrapper&) = delete;
    AdsWrapper& operator=(const AdsWrapper&) = delete;

    // The post-consent start; may run again when consent is given again. Nothing starts
    // in an embargoed country.
    void ConfigureAndInitialize(const ZantrySettings& settings,
                                const Privacy::GdprConsent& gdprConsent);
    // A new banner background (no parent); none, with an error line, without a template.
    Engine::GameObject* InstantiateBannerBackgroundPrefab() const;
    // One entry per ad network name, the first listed winning.
    std::vector<Privacy::PrivacyInfo> GetAdsPrivacyLinks() const;
    void InitAudioAdsPopupTrigger();
    void Dispose();

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool pauseStatus) override;
    void OnApplicationQuit() override;

    // The provider of the last ConfigureAndInitialize (tests).
    std::shared_ptr<Internal::Ads::IAdsConfigurationProvider> ConfigurationProvider() const {
        return _configProvider;
    }

private:
    struct Relay;
    void InitializeAds(const std::shared_ptr<Internal::Ads::IAdsConfigurationProvider>& config);

    std::shared_ptr<const Internal::Ads::AdsPrefabsSettings> _adsPrefabsSettings;
    Engine::Ref<Engine::Transform> _parent;
    std::unique_ptr<Internal::Analytics::AdsAnalyticsManager> _adsAnalyticsManager;
    std::shared_ptr<Internal::Ads::IAdsConfigurationProvider> _configProvider;
    // What the app-cycle relay holds (weakly), so the wrapper needs no shared owner.
    std::shared_ptr<Relay> _relay;
};

}  // namespace Zantry::Moxel::Ads::Bridge
