#include "app/AnalyticsWiring.h"

#include <optional>
#include <string>

#include "sdk/analytics/ads/AdClosedEventAnalyticsInfo.h"
#include "sdk/analytics/ads/AdsAnalyticsBindings.h"
#include "sdk/analytics/attribution/CampaignAttribution.h"
#include "sdk/analytics/hub/ConversionEventsManager.h"
#include "sdk/analytics/hub/ZantryFunnelsManager.h"
#include "sdk/analytics/providers/FirebaseAnalyticsProvider.h"
#include "sdk/analytics/providers/FirebaseMessagingWrapper.h"
#include "sdk/analytics/providers/GameAnalyticsProvider.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/ZantryMoxelBindings.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace App {

namespace {
namespace Analytics = Zantry::Moxel::Internal::Analytics;
namespace Attribution = Zantry::Moxel::Internal::Attribution;
using Zantry::Moxel::ZantryMoxel;

template <class T>
std::optional<T> Record() {
    const auto record = ZantryMoxel::GetItem<T>();
    if (!record) return std::nullopt;
    return *record;
}
}  // namespace

void BindAnalyticsParts() {
    auto& host = Zantry::Moxel::ZantryMoxelBindings::Get();
    host.trackFunnel = [](const std::string& funnelName, const std::string& funnelStep,
                          const Zantry::Moxel::EventContextProperties* context) {
        Analytics::ZantryFunnelsManager::TrackFunnel(funnelName, funnelStep, context);
    };
    Attribution::RegisterAttributionRecordTypes();
    host.initCampaignAttribution = [] {
        Attribution::CampaignAttributionFacade facade;
        facade.readSegmentationConfig = [] {
            return Record<Attribution::CampaignSegmentationConfig>();
        };
        facade.readAdsSegmentationConfig = [] {
            return Record<Attribution::Ads::AdsCampaignSegmentationConfig>();
        };
        facade.trackCustomEvent = [](const std::string& name,
                                     const Zantry::Moxel::EventContextProperties& context) {
            ZantryMoxel::TrackCustomEventWithContext(name, context, std::string("custom"));
        };
        Attribution::InitCampaignAttribution(facade);
    };

    auto& ads = Analytics::AdsAnalyticsBindings::Get();
    ads.interstitialConversionEvent = [](const Analytics::AdClosedEventAnalyticsInfo& closed) {
        return Analytics::ConversionEventsManager::Instance().GetInterstitialConversionEvent(
            closed.AdWatchedCount);
    };
    ads.rewardedVideoConversionEvent = [](const Analytics::AdClosedEventAnalyticsInfo& closed) {
        return Analytics::ConversionEventsManager::Instance().GetRewardedVideoConversionEvent(
            closed.AdWatchedCount);
    };
}

void RegisterAnalyticsProviders() {
    Analytics::GameAnalyticsWrapper::Sources ga;
    ga.playerCohortName = [] { return ZantryMoxel::GetPlayerCohortName(); };
    ga.silenceOutsideSdkLogs = [] {
        const auto settings = Zantry::Moxel::ZantrySettings::Get();
        return settings && settings->logFilteringSettings.Enable3rdPartyLogsFiltering;
    };
    Analytics::GameAnalyticsProvider::Register(ga);

    Analytics::FirebaseAnalyticsProvider::Sources firebase;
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
}

}  // namespace App
