/*
 * Joins analytics to the SDK host, the outside destinations and the log by handing out small
 * functions that the other side calls later. App::Compose runs the provider and integration-check
 * registrations directly, while the bindings are filled in its SubsystemRegistration load step.
 * Settings records are looked up inside the handed-out functions, so registering them does not
 * itself read a record. The development-build flag is the exception: it is sampled once during
 * registration and kept by the Adjust and TikTok functions. Captures are by value, because these
 * functions outlive the calls that create them.
 */
#include "app/AnalyticsWiring.h"

#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/ads/AdClosedEventAnalyticsInfo.h"
#include "sdk/analytics/ads/AdsAnalyticsBindings.h"
#include "sdk/analytics/attribution/CampaignAttribution.h"
#include "sdk/analytics/hub/ConversionEventsManager.h"
#include "sdk/analytics/hub/ZantryFunnelsManager.h"
#include "sdk/ads/ZantryAds.h"
#include "sdk/ads/mediation/MediationBuildSelection.h"
#include "sdk/analytics/hub/AnalyticsBindings.h"
#include "sdk/analytics/hub/AnalyticsSessionManager.h"
#include "sdk/analytics/providers/AdjustAnalyticsProvider.h"
#include "sdk/analytics/providers/AppLovinEventsProvider.h"
#include "sdk/analytics/providers/FirebaseAnalyticsProvider.h"
#include "sdk/analytics/providers/FirebaseMessagingWrapper.h"
#include "sdk/analytics/providers/GameAnalyticsProvider.h"
#include "sdk/analytics/providers/TikTokProvider.h"
#include "sdk/core/utils/DevelopmentBuild.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/ZantryMoxelBindings.h"
#include "sdk/startup/ZantryMoxelCore.h"
#include "sdk/startup/logging/LoggerSettingsManager.h"
#include "sdk/startup/settings/almedia/AlmediaConfiguration.h"
#include "sdk/startup/settings/ZantrySettings.h"
#include "sdk/analytics/providerpages/ProviderDebugPages.h"
#include "engine/core/LoadStages.h"
#include "sdk/analytics/hub/AnalyticsSettings.h"
#include "sdk/analytics/hub/IntegrationCheckMessage.h"
#include "sdk/analytics/providers/AnalyticsPrivacyLinks.h"
#include "sdk/analytics/providers/GameAnalyticsIntegrationCheck.h"
#include "sdk/analytics/qel/ZantryAnalyticsIntegrationCheck.h"
#include "sdk/analytics/qel/ZantryAnalyticsPrivacy.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"

namespace App {

namespace {
namespace Analytics = Zantry::Moxel::Internal::Analytics;
namespace Attribution = Zantry::Moxel::Internal::Attribution;
using Zantry::Moxel::ZantryMoxel;

// Turns the pointer-like result of GetItem into an optional holding its own copy of the record. A
// missing record becomes nullopt, so the caller can tell "not configured" from a record full of
// default values; GetItemOrDefault, used for campaign attribution, does not keep that difference.
template <class T>
std::optional<T> Record() {
    const auto record = ZantryMoxel::GetItem<T>();
    if (!record) return std::nullopt;
    return *record;
}
}  // namespace

void BindAnalyticsParts() {
    auto& host = Zantry::Moxel::ZantryMoxelBindings::Get();
    // The context pointer is handed on as it came, without a copy or a check here.
    host.trackFunnel = [](const std::string& funnelName, const std::string& funnelStep,
                          const Zantry::Moxel::EventContextProperties* context) {
        Analytics::ZantryFunnelsManager::TrackFunnel(funnelName, funnelStep, context);
    };
    // Runs at once, while the reads below wait until the host calls initCampaignAttribution. The
    // record types are therefore registered before this facade asks for them.
    Attribution::RegisterAttributionRecordTypes();
    host.initCampaignAttribution = [] {
        // Built afresh on each call. Its functions capture nothing, so they stay valid after this
        // local is gone.
        Attribution::CampaignAttributionFacade facade;
        // Read or defaulted: a configuration without these records is the normal case.
        facade.readSegmentationConfig = [] {
            return std::optional(
                ZantryMoxel::GetItemOrDefault<Attribution::CampaignSegmentationConfig>());
        };
        facade.readAdsSegmentationConfig = [] {
            return std::optional(
                ZantryMoxel::GetItemOrDefault<Attribution::Ads::AdsCampaignSegmentationConfig>());
        };
        facade.trackCustomEvent = [](const std::string& name,
                                     const Zantry::Moxel::EventContextProperties& context) {
            // Attribution supplies just a name and a context; the third argument is the same
            // "custom" for every event sent this way.
            ZantryMoxel::TrackCustomEventWithContext(name, context, std::string("custom"));
        };
        Attribution::InitCampaignAttribution(facade);
    };

    auto& ads = Analytics::AdsAnalyticsBindings::Get();
    // Of the closed ad's data only AdWatchedCount is used. Interstitial and rewarded ads pass it
    // to different lookups, so the two slots must not be swapped: both lambdas take the same
    // parameter, and the compiler would not notice.
    ads.interstitialConversionEvent = [](const Analytics::AdClosedEventAnalyticsInfo& closed) {
        return Analytics::ConversionEventsManager::Instance().GetInterstitialConversionEvent(
            closed.AdWatchedCount);
    };
    ads.rewardedVideoConversionEvent = [](const Analytics::AdClosedEventAnalyticsInfo& closed) {
        return Analytics::ConversionEventsManager::Instance().GetRewardedVideoConversionEvent(
            closed.AdWatchedCount);
    };

    // The callback arrives by value and is moved on, so this lambda must not use it after the
    // call.
    host.refreshAdjustId = [](bool hasAdsConsent, bool adjustEnforcement,
                              std::function<void(const std::optional<std::string>&)> callback) {
        Analytics::AdjustWrapper::RefreshAdjustIdAsync(hasAdsConsent, adjustEnforcement,
                                                       std::move(callback));
    };
    // Asks whether MAX is included, which is a separate question from whether it is the selected
    // mediation; AppLovin's isSelectedMediationMax below asks the second one.
    Analytics::AnalyticsBindings::Get().isMaxMediationIncluded = [] {
        return Zantry::Moxel::Internal::Ads::MediationBuildSelection::IsIncluded(
            Zantry::Moxel::Internal::Ads::MediationType::MaxAds);
    };

    // The log settings applied to analytics when the hub is instantiated (the hub installs
    // its level handler itself when it is made).
    Analytics::AnalyticsBindings::Get().updateAnalyticsLogLevel = [] {
        Zantry::Moxel::Internal::LoggerSettingsManager::UpdateAnalyticsLogLevel();
    };
}

void RegisterAnalyticsProviders() {
    Analytics::GameAnalyticsWrapper::Sources ga;
    ga.playerCohortName = [] { return ZantryMoxel::GetPlayerCohortName(); };
    ga.silenceOutsideSdkLogs = [] {
        const auto settings = Zantry::Moxel::ZantrySettings::Get();
        // Without settings the && stops at the null test and the answer is false, so outside logs
        // are not silenced. The settings are fetched on each call, so a later load is picked up.
        return settings && settings->logFilteringSettings.Enable3rdPartyLogsFiltering;
    };
    // Passed without std::move because two of its functions are copied into the Adjust sources
    // below; a moved-from std::function would leave those in an unspecified state.
    Analytics::GameAnalyticsProvider::Register(ga);

    Analytics::FirebaseAnalyticsProvider::Sources firebase;
    // Each reader returns nullopt when its record is absent, leaving the provider to decide what
    // that means.
    firebase.readAdImpressionConfig = [] {
        return Record<Analytics::FirebaseAdImpressionConfig>();
    };
    firebase.readAdRevenueEventConfig = [] {
        return Record<Analytics::FirebaseAdRevenueEventConfig>();
    };
    Analytics::FirebaseAnalyticsProvider::Register(firebase);
    Analytics::FirebaseMessagingBindings::Get().readMessagingConfig = [] {
        return Record<Analytics::FirebaseMessagingConfig>();
    };

    // Sampled once, so Adjust's debugLogsEnabled and releaseBuild are always opposites: a
    // development build gives true and false, any other build false and true.
    const bool development = Zantry::Moxel::Core::Utils::DevelopmentBuild::IsDevelopmentBuild();
    Analytics::AdjustSources adjust;
    adjust.sdkVersion = [] { return ZantryMoxel::Version(); };
    adjust.playerCohortName = ga.playerCohortName;
    adjust.silenceOutsideSdkLogs = ga.silenceOutsideSdkLogs;
    adjust.debugLogsEnabled = [development] { return development; };
    adjust.startRoutine = [](Engine::Routine routine) {
        return Zantry::Moxel::ZantryMoxelCore::StartCoroutine(std::move(routine));
    };
    // The return type is spelled out because the two returns differ in type, nullopt and the
    // token, and a lambda cannot deduce one type from both. No Almedia record means no token.
    adjust.levelUpEventToken = []() -> std::optional<std::string> {
        const auto almedia = Record<Zantry::Moxel::Almedia::AlmediaConfiguration>();
        if (!almedia) return std::nullopt;
        return almedia->androidLevelUpEventToken;
    };
    adjust.releaseBuild = !development;
    Analytics::AdjustAnalyticsProvider::Register(adjust);
    Analytics::FirebaseMessagingBindings::Get().setPushToken = [](const std::string& token) {
        Analytics::AdjustWrapper::SetPushToken(token);
    };

    // Makes a question about one mediation type. The inner lambda copies the type, since the
    // parameter is gone by the time TikTok asks, and IsIncluded runs at that later moment.
    const auto included = [](Zantry::Moxel::Internal::Ads::MediationType m) {
        return [m] { return Zantry::Moxel::Internal::Ads::MediationBuildSelection::IsIncluded(m); };
    };
    Analytics::AppLovinEventsSources appLovin;
    appLovin.readSettings = [] { return Record<Analytics::AppLovinEventsSettings>(); };
    appLovin.isSelectedMediationMax = [] {
        return Zantry::Moxel::Internal::Ads::ZantryAds::GetSelectedMediationType() ==
               Zantry::Moxel::Internal::Ads::MediationType::MaxAds;
    };
    // Looks the session up on every call instead of capturing an id here, so the answer follows
    // the session manager.
    appLovin.sessionId = [] {
        return Analytics::AnalyticsSessionManager::Instance().GetSessionInfo().id();
    };
    Analytics::AppLovinEventsAnalyticsProvider::Register(appLovin);

    Analytics::TikTokSources tiktok;
    tiktok.readConfiguration = [] { return Record<Analytics::TikTokConfiguration>(); };
    tiktok.isDevelopmentBuild = [development] { return development; };
    tiktok.includesMax = included(Zantry::Moxel::Internal::Ads::MediationType::MaxAds);
    tiktok.includesAdMob = included(Zantry::Moxel::Internal::Ads::MediationType::AdMob);
    Analytics::TikTokAnalyticsProvider::Register(tiktok);
    // The debugger screen receives the same sources as the provider, so both read the
    // configuration and build flags through the same functions. Fill in every field before these
    // two calls.
    Analytics::TikTokDebuggerScreen::SetSources(tiktok);

    // The destinations' privacy entries, in the order the hub builds them, then the QEL
    // network's; the privacy module lists them in this order.
    Analytics::RegisterProviderPrivacyLinks();
    Analytics::ZantryAnalyticsPrivacy::Register();
}

void RegisterIntegrationChecks() {
    // Findings are logged in a fixed order: QEL, then GameAnalytics, then crash reporting. The
    // work sits in a load step because it needs settings that may not be there during composition;
    // a group whose settings are absent is skipped, and no findings means no log lines.
    Engine::LoadStages::Register(Engine::LoadStage::BeforeFirstScene, "App.IntegrationChecks", [] {
        std::vector<Analytics::IntegrationCheckMessage> found;
        if (auto qel = Analytics::ZantryAnalyticsIntegrationCheck::Check()) found.push_back(*qel);
        if (const auto settings = Analytics::AnalyticsSettings::Load())
            for (auto& m : Analytics::GameAnalyticsIntegrationCheck::Check(*settings))
                found.push_back(std::move(m));
        auto& log = Zantry::Moxel::Core::ZantryMoxelLogger::IntegrationCheck();
        for (const auto& m : found) {
            // Only the exact text "ERROR" is logged as an error. Any other type, including a
            // differently cased "Error", becomes a warning.
            if (m.type == "ERROR")
                log.Error(m.text);
            else
                log.Warn(m.text);
        }
        // Crash-report findings are plain texts without a type, so they bypass the list above and
        // all count as errors.
        if (const auto settings = Zantry::Moxel::ZantrySettings::Get())
            for (const auto& text :
                 Zantry::Moxel::ZantryMoxelCore::GetCrashReport(false).IntegrationCheck(*settings))
                log.Error(text);
    });
}

}  // namespace App
