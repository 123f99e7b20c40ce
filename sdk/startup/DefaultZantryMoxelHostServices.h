/*
 * Declares the concrete host that the startup code drives through the ZantryMoxelHostServices
 * interface. The class declares no data member, so whatever a call sets up has to live outside the
 * object, in the modules and static bindings it reaches. The ads wrapper is the main thing handed
 * between calls: CreateAdsWrapper returns it, CreateConsentInitSteps takes a shared pointer to it,
 * and the later ads calls borrow it by reference.
 */
#pragma once

#include "sdk/startup/ZantryMoxelHostServices.h"

namespace Zantry::Moxel {

// The host's calls as this build makes them: into the analytics hub, the ads module, the
// privacy module and the device facts it links, and through ZantryMoxelBindings into the
// modules it does not.
class DefaultZantryMoxelHostServices final : public ZantryMoxelHostServices {
public:
    std::shared_ptr<const ZantrySettings> LoadSettings() override;
    // Null settings are accepted: the identity test passes nullptr. That test also calls this on a
    // temporary host, so the bindings must go on working after the object that made them is gone.
    void BindModules(const std::shared_ptr<const ZantrySettings>& settings) override;
    void InitializeEngineThreadExecutor() override;
    void ConnectZantryOrvelPorts() override;
    void SubscribeMediationNameChanged(MediationHandler handler) override;
    void UpdateAnalyticsMediation(const std::optional<std::string>& mediation) override;
    std::shared_ptr<Ads::Bridge::AdsWrapper> CreateAdsWrapper(Engine::Transform* parent) override;
    // The returned steps have the type that PrivacyConsentPostInitRunner runs after a consent
    // hand-off: analytics, then ads, then Almedia.
    std::shared_ptr<IPrivacyConsentInitSteps> CreateConsentInitSteps(
        std::shared_ptr<Ads::Bridge::AdsWrapper> adsWrapper,
        std::function<void()> enableEngineAnalytics) override;
    void StartTrackingSdkInitializationLoadingTime() override;
    void PreloadAnalyticsStorage() override;
    void InitAnalyticsSession() override;
    std::shared_ptr<Privacy::IRequest> CreateRequest() override;
    std::shared_ptr<Privacy::IPrivacyCore> CreatePrivacyCore() override;
    void UpdateConnectivity(Engine::NetworkReachability reachability) override;
    void TrackApplicationLaunch() override;
    void TrackEngineStarted() override;
    void InitZantryOrvel(const std::shared_ptr<const ZantrySettings>& settings,
                         std::function<void()> onDone) override;

    void PreloadAds() override;
    // An empty optional means there is no name. It is the same type that UpdateAnalyticsMediation
    // and InstantiateAnalytics accept, so "none" can be passed on without a placeholder string.
    std::optional<std::string> GetSelectedMediationName() override;
    void InstantiateAnalytics(const std::optional<std::string>& mediation) override;
    void InitAppRater(const ZantrySettings& settings) override;
    bool HasGameStarted() override;
    std::string GetGamingId() override;
    void SubscribeGameStarted(std::function<void()> handler) override;
    void SubscribeGameFinished(std::function<void()> handler) override;
    void StartPrivacyFlowTimer() override;
    std::vector<Privacy::PrivacyInfo> GetAdsPrivacyLinks(
        Ads::Bridge::AdsWrapper& adsWrapper) override;
    void InitAudioAdsPopupTrigger(Ads::Bridge::AdsWrapper& adsWrapper) override;
    void InitCampaignAttribution() override;

    void StopPrivacyFlowTimer() override;
    void TrackPrivacyLoadingTime() override;
    void TrackSdkInitializationLoadingTime() override;
    void StartPrivacyScreenDisplayingTimer() override;
    void StopPrivacyScreenDisplayingTimer() override;
    void RotateStickyDeviceId() override;
    void EnableEngineAnalytics() override;

    void AnalyticsOnApplicationFocus(bool hasFocus) override;
    void AnalyticsOnApplicationPause(bool paused) override;
    void DisposeAnalytics() override;
    // Takes a reference, so it cannot release the caller's shared pointer; the caller still has to
    // drop its own.
    void DisposeAdsWrapper(Ads::Bridge::AdsWrapper& adsWrapper) override;
};

}  // namespace Zantry::Moxel
