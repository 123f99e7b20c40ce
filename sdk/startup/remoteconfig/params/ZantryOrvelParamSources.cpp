/*
 * Turns ad-loaded and attribution events into persistent Blackboard texts, which the parameter
 * providers read later through static getters. The first positive revenue of each ad format is
 * written once and then stays; attribution is rewritten whenever it differs, and the facade is
 * told afterwards. The handlers use no object state, so an instance stands only for its
 * subscriptions, which its constructor opens and Dispose ends.
 */
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamSources.h"

#include "sdk/analytics/ads/InterstitialEvents.h"
#include "sdk/analytics/ads/RewardedEvents.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/core/blackboard/Blackboard.h"
#include "sdk/core/threading/EngineThreadExecutor.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamFormat.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

using Common::Blackboard;

// Absent and stored-but-empty look the same to callers, who treat both as no value.
std::string ZantryOrvelFirstAdCpmRecorder::Stored(const char* key) {
    return Blackboard::HasKey(key) ? Blackboard::Get<std::string>(key, "") : std::string();
}

// An ad without revenue counts as 0, which Record rejects, so the slot stays open for a later ad
// that has one.
ZantryOrvelFirstAdCpmRecorder::ZantryOrvelFirstAdCpmRecorder()
    : onRewarded_(::Engine::Delegate<void(const Analytics::AdLoadedEventAnalyticsInfo&)>::Keyed(
          this,
          [](const Analytics::AdLoadedEventAnalyticsInfo& info) {
              Record(RewardedKey, info.Revenue.value_or(0));
          })),
      onInterstitial_(::Engine::Delegate<void(const Analytics::AdLoadedEventAnalyticsInfo&)>::Keyed(
          this, [](const Analytics::AdLoadedEventAnalyticsInfo& info) {
              Record(InterstitialKey, info.Revenue.value_or(0));
          })) {
    Analytics::RewardedEvents::Instance()->OnLoaded += onRewarded_;
    Analytics::InterstitialEvents::Instance()->OnLoaded += onInterstitial_;
    subscribed_ = true;
}

// Left subscribed: the handlers reach only the stored values, never this object.
ZantryOrvelFirstAdCpmRecorder::~ZantryOrvelFirstAdCpmRecorder() = default;

// The flag makes a second call harmless.
void ZantryOrvelFirstAdCpmRecorder::Dispose() {
    if (!subscribed_) return;
    subscribed_ = false;
    Analytics::RewardedEvents::Instance()->OnLoaded -= onRewarded_;
    Analytics::InterstitialEvents::Instance()->OnLoaded -= onInterstitial_;
}

void ZantryOrvelFirstAdCpmRecorder::Record(const char* key, double revenue) {
    // Written as a negated comparison so that NaN is refused as well; "revenue <= 0" would let it
    // through.
    if (Blackboard::HasKey(key) || !(revenue > 0)) return;
    // Revenue is per single impression, so 0.0042 is stored as "4.2" per mille.
    Blackboard::SetPersistent(key, ZantryOrvelParamFormat::TwoDecimals(revenue * 1000));
}

// The info is captured by copy, because Keep may run after the event's own reference has gone.
ZantryOrvelSegmentationManager::ZantryOrvelSegmentationManager()
    : onAttribution_(::Engine::Delegate<void(const Analytics::AttributionAnalyticsInfo&)>::Keyed(
          this, [](const Analytics::AttributionAnalyticsInfo& info) {
              Utils::EngineThreadExecutor::Execute([info] { Keep(info); });
          })) {
    Analytics::AnalyticsManager::OnAttributionReceivedEvent() += onAttribution_;
    subscribed_ = true;
}

// Does not unsubscribe; this works because the handler never touches the object. Code that needs
// the events to stop must call Dispose.
ZantryOrvelSegmentationManager::~ZantryOrvelSegmentationManager() = default;

void ZantryOrvelSegmentationManager::Dispose() {
    if (!subscribed_) return;
    subscribed_ = false;
    Analytics::AnalyticsManager::OnAttributionReceivedEvent() -= onAttribution_;
}

std::string ZantryOrvelSegmentationManager::GetAttributionAdNetworkAttribute() {
    return ZantryOrvelFirstAdCpmRecorder::Stored(AdNetworkKey);
}
std::string ZantryOrvelSegmentationManager::GetAttributionCampaignIdAttribute() {
    return ZantryOrvelFirstAdCpmRecorder::Stored(CampaignIdKey);
}
std::string ZantryOrvelSegmentationManager::GetAttributionCreativeIdAttribute() {
    return ZantryOrvelFirstAdCpmRecorder::Stored(CreativeIdKey);
}

void ZantryOrvelSegmentationManager::Keep(const Analytics::AttributionAnalyticsInfo& info) {
    // Unchanged attribution ends here, without a write or a notification. As absent keys read as
    // empty, a first attribution with three empty texts also counts as unchanged.
    if (info.Network == GetAttributionAdNetworkAttribute() &&
        info.Creative == GetAttributionCreativeIdAttribute() &&
        info.Campaign == GetAttributionCampaignIdAttribute())
        return;
    Blackboard::SetPersistent(AdNetworkKey, info.Network);
    Blackboard::SetPersistent(CreativeIdKey, info.Creative);
    Blackboard::SetPersistent(CampaignIdKey, info.Campaign);
    // Raised after all three writes, so a listener that reads the getters sees the new set and not
    // a mix.
    ZantryMoxel::InvokeAttributionChanged();
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
