/*
 * Ties the ads module to its host in two phases. Construction creates the analytics, reads the
 * prefab settings and preloads mediation; ConfigureAndInitialize later wraps settings and consent
 * in providers and passes them to the start sequence. App-cycle events arrive through a relay
 * object that points back at the wrapper, so the wrapper can be owned in any way.
 */
#include "sdk/ads/AdsWrapper.h"

#include <set>
#include <string>

#include "engine/core/Templates.h"
#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/ZantryAds.h"
#include "sdk/ads/audio/AudioAdConfig.h"
#include "sdk/ads/audio/AudioAdsAnalytics.h"
#include "sdk/ads/audio/AudioAdsEvents.h"
#include "sdk/ads/audio/AudioAdsManager.h"
#include "sdk/ads/config/AdsConfigurationProvider.h"
#include "sdk/ads/config/AdsPrivacyProvider.h"
#include "sdk/ads/config/AdsSettingsProvider.h"
#include "sdk/ads/config/AudioAdsSettingsProvider.h"
#include "sdk/ads/entry/AdsPrefabsSettings.h"
#include "sdk/ads/lifecycle/AdsEngineBehaviour.h"
#include "sdk/analytics/ads/AdsAnalyticsManager.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/privacy/IPrivacyCore.h"

namespace Zantry::Moxel::Ads::Bridge {

using namespace Internal::Ads;

// Forwards app-cycle events while owner is set and drops them once it is null, since a shared
// reference to the relay may outlast the wrapper.
struct AdsWrapper::Relay final : IAppCycleListener {
    AdsWrapper* owner = nullptr;
    void OnApplicationFocus(bool hasFocus) override {
        if (owner) owner->OnApplicationFocus(hasFocus);
    }
    void OnApplicationPause(bool pauseStatus) override {
        if (owner) owner->OnApplicationPause(pauseStatus);
    }
    void OnApplicationQuit() override {
        if (owner) owner->OnApplicationQuit();
    }
};

AdsWrapper::AdsWrapper(Engine::Transform* parent)
    : _parent(parent),
      _adsAnalyticsManager(
          std::make_unique<Internal::Analytics::AdsAnalyticsManager>(&AudioAdsAnalytics::Factory)),
      _relay(std::make_shared<Relay>()) {
    _relay->owner = this;
    _adsPrefabsSettings = AdsPrefabsSettings::Instance();
    ZantryAds::Preload();
}

AdsWrapper::~AdsWrapper() {
    // Cleared first, so a relay still held by someone else cannot call into a destroyed wrapper.
    _relay->owner = nullptr;
}

void AdsWrapper::ConfigureAndInitialize(const ZantrySettings& settings,
                                        const Privacy::GdprConsent& gdprConsent) {
    std::shared_ptr<Privacy::IPrivacyCore> privacyCore;
    Core::ZantryMoxelServices::TryGet<Privacy::IPrivacyCore>(privacyCore);
    // Both settings providers share this one copy, so they neither depend on the caller's object
    // staying alive nor see later changes to it.
    const auto settingsCopy = std::make_shared<const ZantrySettings>(settings);
    auto privacy = std::make_shared<AdsPrivacyProvider>(gdprConsent, std::move(privacyCore));
    auto audio = std::make_shared<AudioAdsSettingsProvider>(settingsCopy);
    auto adsSettings = std::make_shared<AdsSettingsProvider>(settingsCopy);
    _configProvider = std::make_shared<AdsConfigurationProvider>(adsSettings, privacy, audio);
    InitializeAds(_configProvider);
}

// The order sets what each consent state gets: an embargoed country stops after the relay is
// registered, an ads opt-out still gets analytics and ZantryAds, and everyone else gets audio ads
// too.
void AdsWrapper::InitializeAds(const std::shared_ptr<IAdsConfigurationProvider>& config) {
    AdsEngineBehaviour::Instance().Register(_relay);
    if (config->GetPrivacyProvider()->IsEmbargoedCountry()) return;
    _adsAnalyticsManager->Initialize();
    ZantryAds::Initialize(config);
    // The opt-out path serves no audio ads.
    if (config->GetPrivacyProvider()->HasOptOutAds()) return;
    AudioAdsManager::Instance().Initialize(*config, ZantryMoxel::GetItem<AudioAdConfig>(),
                                           AudioAdsEvents::Instance());
}

Engine::GameObject* AdsWrapper::InstantiateBannerBackgroundPrefab() const {
    if (!_adsPrefabsSettings || _adsPrefabsSettings->bannerBackgroundPrefab.empty()) {
        AdsLogger::Main().ErrorTag("AdsWrapper", "BannerBackground prefab is not set");
        return nullptr;
    }
    return Engine::Templates::Instantiate(_adsPrefabsSettings->bannerBackgroundPrefab);
}

std::vector<Privacy::PrivacyInfo> AdsWrapper::GetAdsPrivacyLinks() const {
    std::vector<Privacy::PrivacyInfo> links;
    std::set<std::string> seen;
    // Duplicates are matched on name, not on the displayName shown to the user: META listed as
    // "Meta" and then as "Meta (2)" yields one link, "Meta". The insert reports false for a name
    // already seen, and listing order is kept.
    for (const PrivacyNetwork& network : ZantryAds::GetPrivacyPolicyUrls())
        if (seen.insert(network.name).second) links.push_back({network.displayName, network.url});
    return links;
}

// Audio ads have no close popup in this build, so there is no trigger to set up.
void AdsWrapper::InitAudioAdsPopupTrigger() {}

void AdsWrapper::Dispose() {
    // OnApplicationQuit makes the same call, so the analytics manager can be disposed twice in one
    // run.
    _adsAnalyticsManager->Dispose();
}

void AdsWrapper::OnApplicationFocus(bool) {}

void AdsWrapper::OnApplicationPause(bool pauseStatus) {
    AudioAdsManager::Instance().OnApplicationPause(pauseStatus);
}

void AdsWrapper::OnApplicationQuit() {
    _adsAnalyticsManager->Dispose();
}

}  // namespace Zantry::Moxel::Ads::Bridge
