#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"

namespace Zantry::Moxel::Internal::Analytics {
class AdLoadedEventAnalyticsInfo;
struct AttributionAnalyticsInfo;
}  // namespace Zantry::Moxel::Internal::Analytics

namespace Zantry::Moxel::Internal::ZantryOrvel {

// Keeps the revenue per mille of the first rewarded video and interstitial that ever loaded
// with a positive revenue ("first_rv_cpm", "first_fs_cpm"); never overwritten.
class ZantryOrvelFirstAdCpmRecorder {
public:
    static constexpr const char* RewardedKey = "first_rv_cpm";
    static constexpr const char* InterstitialKey = "first_fs_cpm";

    ZantryOrvelFirstAdCpmRecorder();
    ~ZantryOrvelFirstAdCpmRecorder();
    ZantryOrvelFirstAdCpmRecorder(const ZantryOrvelFirstAdCpmRecorder&) = delete;
    ZantryOrvelFirstAdCpmRecorder& operator=(const ZantryOrvelFirstAdCpmRecorder&) = delete;
    void Dispose();

    static void Record(const char* key, double revenue);
    // The stored text, empty when absent.
    static std::string Stored(const char* key);

private:
    bool subscribed_ = false;
    ::Engine::Delegate<void(const Analytics::AdLoadedEventAnalyticsInfo&)> onRewarded_;
    ::Engine::Delegate<void(const Analytics::AdLoadedEventAnalyticsInfo&)> onInterstitial_;
};

// Keeps the last attribution received and tells the facade when it changed.
class ZantryOrvelSegmentationManager {
public:
    static constexpr const char* AdNetworkKey = "attribution_ad_network";
    static constexpr const char* CampaignIdKey = "attribution_campaign_id";
    static constexpr const char* CreativeIdKey = "attribution_creative_id";

    ZantryOrvelSegmentationManager();
    ~ZantryOrvelSegmentationManager();
    ZantryOrvelSegmentationManager(const ZantryOrvelSegmentationManager&) = delete;
    ZantryOrvelSegmentationManager& operator=(const ZantryOrvelSegmentationManager&) = delete;
    void Dispose();

    static std::string GetAttributionAdNetworkAttribute();
    static std::string GetAttributionCampaignIdAttribute();
    static std::string GetAttributionCreativeIdAttribute();
    // Main thread.
    static void Keep(const Analytics::AttributionAnalyticsInfo& info);

private:
    bool subscribed_ = false;
    ::Engine::Delegate<void(const Analytics::AttributionAnalyticsInfo&)> onAttribution_;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
