#include "sdk/startup/DefaultZantryMoxelHostServices.h"

#include <exception>

#include "sdk/ads/ZantryAds.h"
#include "sdk/analytics/ads/AdsAnalyticsBindings.h"
#include "sdk/analytics/hub/AnalyticsBindings.h"
#include "sdk/analytics/hub/AnalyticsConfig.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsRefactorRemoteConfig.h"
#include "sdk/analytics/hub/AnalyticsSessionManager.h"
#include "sdk/analytics/hub/AnalyticsStorageHelper.h"
#include "sdk/analytics/hub/AnalyticsUserIdHelper.h"
#include "sdk/core/diagnostics/ExceptionExtensions.h"
#include "sdk/core/identity/IdentityService.h"
#include "sdk/core/threading/EngineThreadExecutor.h"
#include "sdk/core/utils/DeviceUtils.h"
#include "sdk/startup/DefaultPrivacyConsentInitSteps.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/ZantryMoxelBindings.h"
#include "sdk/startup/ZantryMoxelCore.h"
#include "sdk/startup/crash/CrashReportContext.h"
#include "sdk/startup/privacy/PrivacyBindings.h"
#include "sdk/startup/privacy/PrivacyManager.h"
#include "sdk/startup/privacy/Request.h"

namespace Zantry::Moxel {

namespace {
using Internal::Ads::ZantryAds;
using Internal::Analytics::AnalyticsManager;

// Sets `binding` unless another module (or a test) filled it first.
template <class F, class V>
void Fill(F& binding, V&& value) {
    if (!binding) binding = std::forward<V>(value);
}

// Crash reporting lives on the main thread; exceptions reported from elsewhere are kept
// and handed over there.
void LogExceptionOnMainThread(const std::exception& exception) {
    std::exception_ptr kept = Core::Diagnostics::ExceptionExtensions::Capture(exception);
    Internal::Utils::EngineThreadExecutor::Execute([kept] {
        try {
            std::rethrow_exception(kept);
        } catch (const std::exception& e) {
            ZantryMoxel::LogException(e);
        } catch (...) {
        }
    });
}
}  // namespace

std::shared_ptr<const ZantrySettings> DefaultZantryMoxelHostServices::LoadSettings() {
    return ZantrySettings::Get();
}

void DefaultZantryMoxelHostServices::BindModules(
    const std::shared_ptr<const ZantrySettings>& settings) {
    auto& analytics = Internal::Analytics::AnalyticsBindings::Get();
    const std::string store = settings ? settings->Store : std::string();
    Fill(analytics.sdkSettingsStore, [store]() -> std::optional<std::string> { return store; });
    Fill(analytics.readAnalyticsRefactorRemoteConfig, [] {
        return ZantryMoxel::GetItemOrDefault<Internal::Analytics::AnalyticsRefactorRemoteConfig>();
    });
    Fill(analytics.readAnalyticsConfig,
         [] { return ZantryMoxel::GetItemOrDefault<Internal::Analytics::AnalyticsConfig>(); });
    Fill(analytics.logException, LogExceptionOnMainThread);
    // Ad steps become crash-report breadcrumbs (nothing while no reporter is active).
    Fill(Internal::Analytics::AdsAnalyticsBindings::Get().logAdEvent,
         [](const std::string& eventName, const CrashReport::AdEventParams& params) {
             ZantryMoxelCore::GetCrashReport(false).LogAdEvent(eventName, params);
         });
    Fill(analytics.logCrashReportingMessage, [](const std::string& message) {
        Internal::Utils::EngineThreadExecutor::Execute(
            [message] { ZantryMoxel::LogCrashReportingMessage(message); });
    });

    // A reset of the local identity data also drops the analytics user id cached here, so
    // the process goes on with the one new id.
    ::Zantry::Identity::IdentityService::LocalDataReset().AddOnce(
        ::Engine::Delegate<void()>(&Internal::Analytics::AnalyticsUserIdHelper::Reset));

    auto& crash = CrashReport::CrashReportContext::Get();
    Fill(crash.userId, [] { return Internal::Analytics::AnalyticsUserIdHelper::GetUserId(); });
    Fill(crash.mediation, []() -> std::string {
        const auto type = ZantryAds::GetSelectedMediationType();
        const char* name = type ? Internal::Ads::MediationTypeName(*type) : nullptr;
        return name ? name : "";
    });
    Fill(crash.sdkVersion, [] { return ZantryMoxel::Version(); });

    auto& privacy = Privacy::PrivacyBindings::Get();
    Fill(privacy.sdkVersion, [] { return ZantryMoxel::Version(); });
    Fill(privacy.analyticsUserId,
         [] { return Internal::Analytics::AnalyticsUserIdHelper::GetUserId(); });
    Fill(privacy.isFirstAppLaunch,
         [] { return Internal::Analytics::AnalyticsStorageHelper::Instance().IsFirstAppLaunch(); });
    Fill(privacy.trackCustomEvent, [](const std::string& name, const std::string& type,
                                      const EventContextProperties& context) {
        ZantryMoxel::TrackCustomEventWithContext(
            name, context, type,
            std::vector<ZantryMoxel::AnalyticsProvider>{
                ZantryMoxel::AnalyticsProvider::ZantryAnalytics});
    });
    Fill(privacy.logCrashReportMessage,
         [](const std::string& message) { ZantryMoxel::LogCrashReportingMessage(message); });
    Fill(privacy.logCrashReportException,
         [](const std::exception& e) { ZantryMoxel::LogException(e); });
    Fill(privacy.remoteSourcepointConfiguration,
         []() -> std::optional<Privacy::Sourcepoint::SourcepointConfiguration> {
             auto record = ZantryMoxel::GetItem<Privacy::Sourcepoint::SourcepointConfiguration>();
             if (!record) return std::nullopt;
             return *record;
         });
}

void DefaultZantryMoxelHostServices::InitializeEngineThreadExecutor() {
    Internal::Utils::EngineThreadExecutor::Initialize();
}

void DefaultZantryMoxelHostServices::ConnectZantryOrvelPorts() {
    if (const auto& connect = ZantryMoxelBindings::Get().connectZantryOrvelPorts) connect();
}

void DefaultZantryMoxelHostServices::SubscribeMediationNameChanged(MediationHandler handler) {
    ZantryAds::OnMediationNameChanged().Add(std::move(handler));
}

void DefaultZantryMoxelHostServices::UpdateAnalyticsMediation(
    const std::optional<std::string>& mediation) {
    AnalyticsManager::UpdateMediation(mediation.value_or(""));
}

std::shared_ptr<Ads::Bridge::AdsWrapper> DefaultZantryMoxelHostServices::CreateAdsWrapper(
    Engine::Transform* parent) {
    return std::make_shared<Ads::Bridge::AdsWrapper>(parent);
}

std::shared_ptr<IPrivacyConsentInitSteps> DefaultZantryMoxelHostServices::CreateConsentInitSteps(
    std::shared_ptr<Ads::Bridge::AdsWrapper> adsWrapper,
    std::function<void()> enableEngineAnalytics) {
    return std::make_shared<DefaultPrivacyConsentInitSteps>(std::move(adsWrapper),
                                                            std::move(enableEngineAnalytics));
}

void DefaultZantryMoxelHostServices::StartTrackingSdkInitializationLoadingTime() {
    AnalyticsManager::StartTrackingZantryMoxelSDKInitializationLoadingTime();
}

void DefaultZantryMoxelHostServices::PreloadAnalyticsStorage() {
    Internal::Analytics::AnalyticsStorageHelper::Instance().PreLoad(nullptr);
}

void DefaultZantryMoxelHostServices::InitAnalyticsSession() {
    Internal::Analytics::AnalyticsSessionManager::Instance().Init();
}

std::shared_ptr<Privacy::IRequest> DefaultZantryMoxelHostServices::CreateRequest() {
    return std::make_shared<Privacy::Request>();
}

std::shared_ptr<Privacy::IPrivacyCore> DefaultZantryMoxelHostServices::CreatePrivacyCore() {
    return std::make_shared<Privacy::PrivacyManager>();
}

void DefaultZantryMoxelHostServices::UpdateConnectivity(Engine::NetworkReachability reachability) {
    Core::Utils::DeviceUtils::UpdateConnectivity(reachability);
}

void DefaultZantryMoxelHostServices::TrackApplicationLaunch() {
    AnalyticsManager::TrackApplicationLaunch();
}

void DefaultZantryMoxelHostServices::TrackEngineStarted() {
    AnalyticsManager::TrackEngineEngineStarted();
}

void DefaultZantryMoxelHostServices::InitZantryOrvel(
    const std::shared_ptr<const ZantrySettings>& settings, std::function<void()> onDone) {
    if (const auto& gate = ZantryMoxelBindings::Get().initZantryOrvel) {
        gate(settings, std::move(onDone));
        return;
    }
    // No remote-configuration client in the build: start-up goes on as with remote
    // configuration switched off.
    onDone();
}

void DefaultZantryMoxelHostServices::PreloadAds() {
    ZantryAds::Preload();
}

std::optional<std::string> DefaultZantryMoxelHostServices::GetSelectedMediationName() {
    return ZantryAds::GetSelectedMediationName();
}

void DefaultZantryMoxelHostServices::InstantiateAnalytics(
    const std::optional<std::string>& mediation) {
    AnalyticsManager::Instantiate(mediation.value_or(""));
}

void DefaultZantryMoxelHostServices::InitAppRater(const ZantrySettings& settings) {
    if (const auto& init = ZantryMoxelBindings::Get().initAppRater) init(settings);
}

bool DefaultZantryMoxelHostServices::HasGameStarted() {
    return AnalyticsManager::HasGameStarted();
}

std::string DefaultZantryMoxelHostServices::GetGamingId() {
    return AnalyticsManager::GetGamingId();
}

void DefaultZantryMoxelHostServices::SubscribeGameStarted(std::function<void()> handler) {
    AnalyticsManager::OnGameStartedEvent().Add(
        [handler = std::move(handler)](const Internal::Analytics::GameStartedParameters&) {
            handler();
        });
}

void DefaultZantryMoxelHostServices::SubscribeGameFinished(std::function<void()> handler) {
    AnalyticsManager::OnGameFinishedEvent().Add(
        [handler = std::move(handler)](const Internal::Analytics::GameFinishedParameters&) {
            handler();
        });
}

void DefaultZantryMoxelHostServices::StartPrivacyFlowTimer() {
    AnalyticsManager::StartPrivacyFlowTimer();
}

std::vector<Privacy::PrivacyInfo> DefaultZantryMoxelHostServices::GetAdsPrivacyLinks(
    Ads::Bridge::AdsWrapper& adsWrapper) {
    return adsWrapper.GetAdsPrivacyLinks();
}

void DefaultZantryMoxelHostServices::InitAudioAdsPopupTrigger(Ads::Bridge::AdsWrapper& adsWrapper) {
    adsWrapper.InitAudioAdsPopupTrigger();
}

void DefaultZantryMoxelHostServices::InitCampaignAttribution() {
    if (const auto& init = ZantryMoxelBindings::Get().initCampaignAttribution) init();
}

void DefaultZantryMoxelHostServices::StopPrivacyFlowTimer() {
    AnalyticsManager::StopPrivacyFlowTimer();
}

void DefaultZantryMoxelHostServices::TrackPrivacyLoadingTime() {
    AnalyticsManager::TrackPrivacyLoadingTime();
}

void DefaultZantryMoxelHostServices::TrackSdkInitializationLoadingTime() {
    AnalyticsManager::TrackZantryMoxelSDKInitializationLoadingTime();
}

void DefaultZantryMoxelHostServices::StartPrivacyScreenDisplayingTimer() {
    AnalyticsManager::StartPrivacyScreenDisplayingTimer();
}

void DefaultZantryMoxelHostServices::StopPrivacyScreenDisplayingTimer() {
    AnalyticsManager::StopPrivacyScreenDisplayingTimer();
}

void DefaultZantryMoxelHostServices::RotateStickyDeviceId() {
    if (const auto& rotate = ZantryMoxelBindings::Get().rotateStickyDeviceId) rotate();
}

// The engine has no built-in analytics service of its own, so there is nothing to resume.
void DefaultZantryMoxelHostServices::EnableEngineAnalytics() {}

void DefaultZantryMoxelHostServices::AnalyticsOnApplicationFocus(bool hasFocus) {
    AnalyticsManager::OnApplicationFocus(hasFocus);
}

void DefaultZantryMoxelHostServices::AnalyticsOnApplicationPause(bool paused) {
    AnalyticsManager::OnApplicationPause(paused);
}

void DefaultZantryMoxelHostServices::DisposeAnalytics() {
    AnalyticsManager::Dispose();
}

void DefaultZantryMoxelHostServices::DisposeAdsWrapper(Ads::Bridge::AdsWrapper& adsWrapper) {
    adsWrapper.Dispose();
}

}  // namespace Zantry::Moxel
