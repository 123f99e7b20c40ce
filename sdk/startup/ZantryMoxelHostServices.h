#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "sdk/ads/AdsWrapper.h"
#include "sdk/startup/IPrivacyConsentInitSteps.h"
#include "sdk/startup/privacy/IPrivacyCore.h"
#include "sdk/startup/privacy/IRequest.h"
#include "sdk/startup/settings/PrivacyInfo.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel {

// The static entry points of other modules that the SDK host calls during its start-up
// and its relays, one operation per call, so that the whole sequence can be followed (and
// replaced) in one place. DefaultZantryMoxelHostServices forwards each to its module.
// Main thread.
class ZantryMoxelHostServices {
public:
    using MediationHandler = std::function<void(const std::optional<std::string>&)>;

    virtual ~ZantryMoxelHostServices() = default;

    // Creation.
    virtual std::shared_ptr<const ZantrySettings> LoadSettings() = 0;
    // Fills the bindings other modules take from the SDK (analytics, crash reporting,
    // privacy), before any of them is started.
    virtual void BindModules(const std::shared_ptr<const ZantrySettings>& settings) = 0;
    virtual void InitializeEngineThreadExecutor() = 0;
    virtual void ConnectZantryOrvelPorts() = 0;
    virtual void SubscribeMediationNameChanged(MediationHandler handler) = 0;
    virtual void UpdateAnalyticsMediation(const std::optional<std::string>& mediation) = 0;
    virtual std::shared_ptr<Ads::Bridge::AdsWrapper> CreateAdsWrapper(
        Engine::Transform* parent) = 0;
    virtual std::shared_ptr<IPrivacyConsentInitSteps> CreateConsentInitSteps(
        std::shared_ptr<Ads::Bridge::AdsWrapper> adsWrapper,
        std::function<void()> enableEngineAnalytics) = 0;
    virtual void StartTrackingSdkInitializationLoadingTime() = 0;
    virtual void PreloadAnalyticsStorage() = 0;
    virtual void InitAnalyticsSession() = 0;
    virtual std::shared_ptr<Privacy::IRequest> CreateRequest() = 0;
    virtual std::shared_ptr<Privacy::IPrivacyCore> CreatePrivacyCore() = 0;
    virtual void UpdateConnectivity(Engine::NetworkReachability reachability) = 0;
    virtual void TrackApplicationLaunch() = 0;
    virtual void TrackEngineStarted() = 0;
    virtual void InitZantryOrvel(const std::shared_ptr<const ZantrySettings>& settings,
                                 std::function<void()> onDone) = 0;

    // InitZantryMoxel.
    virtual void PreloadAds() = 0;
    virtual std::optional<std::string> GetSelectedMediationName() = 0;
    virtual void InstantiateAnalytics(const std::optional<std::string>& mediation) = 0;
    virtual void InitAppRater(const ZantrySettings& settings) = 0;
    virtual bool HasGameStarted() = 0;
    virtual std::string GetGamingId() = 0;
    virtual void SubscribeGameStarted(std::function<void()> handler) = 0;
    virtual void SubscribeGameFinished(std::function<void()> handler) = 0;
    virtual void StartPrivacyFlowTimer() = 0;
    virtual std::vector<Privacy::PrivacyInfo> GetAdsPrivacyLinks(
        Ads::Bridge::AdsWrapper& adsWrapper) = 0;
    virtual void InitAudioAdsPopupTrigger(Ads::Bridge::AdsWrapper& adsWrapper) = 0;
    virtual void InitCampaignAttribution() = 0;

    // Consent hand-off and privacy callbacks.
    virtual void StopPrivacyFlowTimer() = 0;
    virtual void TrackPrivacyLoadingTime() = 0;
    virtual void TrackSdkInitializationLoadingTime() = 0;
    virtual void StartPrivacyScreenDisplayingTimer() = 0;
    virtual void StopPrivacyScreenDisplayingTimer() = 0;
    virtual void RotateStickyDeviceId() = 0;
    virtual void EnableEngineAnalytics() = 0;

    // Relays.
    virtual void AnalyticsOnApplicationFocus(bool hasFocus) = 0;
    virtual void AnalyticsOnApplicationPause(bool paused) = 0;
    virtual void DisposeAnalytics() = 0;
    virtual void DisposeAdsWrapper(Ads::Bridge::AdsWrapper& adsWrapper) = 0;
};

}  // namespace Zantry::Moxel
