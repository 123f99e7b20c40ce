#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/storage/DateTime.h"
#include "sdk/analytics/attribution/AttributionServices.h"
#include "sdk/analytics/attribution/CampaignSegmentationConfig.h"
#include "sdk/core/EventContextProperties.h"

namespace Zantry::Moxel::Internal::Attribution {

// Shared-store keys.
inline constexpr const char* SegmentOverrideKey = "ATTRIBUTION_SEGMENT_OVERRIDE";
inline constexpr const char* TimingOverrideKey = "AttributionTimingOverride";
inline constexpr const char* EvaluationSentKey = "ZANTRY_CAMPAIGN_EVALUATION_SENT";
inline constexpr const char* CampaignIdKey = "attribution_campaign_id";
inline constexpr const char* AdNetworkKey = "attribution_ad_network";
inline constexpr const char* EvaluationEvent = "acquisition_segmentation_evaluated";

// Re-raises the hub's attribution changes; the campaign and network are the stored ones.
class DefaultAttributionDataProvider : public IAttributionDataProvider {
public:
    DefaultAttributionDataProvider();
    ~DefaultAttributionDataProvider() override;
    Engine::Event<const AttributionAnalyticsInfo&>& AttributionChanged() override {
        return _attributionChanged;
    }
    std::optional<std::string> GetAttributionCampaignIdAttribute() override;
    std::optional<std::string> GetAttributionAdNetworkAttribute() override;

private:
    void OnAttributionChanged(const AttributionAnalyticsInfo& info);
    Engine::Event<const AttributionAnalyticsInfo&> _attributionChanged;
};

// The install campaign, captured once, and the stored segment override.
class CampaignAttributionService : public ICampaignAttributionService {
public:
    static constexpr const char* TAG = "CampaignAttributionService";

    explicit CampaignAttributionService(std::shared_ptr<IAttributionDataProvider> provider);
    ~CampaignAttributionService() override;
    const std::string& Campaign() const override { return _campaign; }
    bool HasBeenCaptured() const override { return _hasBeenCaptured; }
    bool HasSegmentOverride() const override;
    SegmentType SegmentOverride() const override;
    Engine::Event<>& CampaignCaptured() override { return _campaignCaptured; }
    Engine::Event<>& OverrideUpdated() override { return _overrideUpdated; }
    void SetSegmentOverride(SegmentType segment) override;
    void ClearSegmentOverride() override;

private:
    void OnAttributionChanged(const AttributionAnalyticsInfo& info);
    void Unsubscribe();

    std::shared_ptr<IAttributionDataProvider> _provider;
    std::string _campaign;
    bool _hasBeenCaptured = false;
    bool _subscribed = false;
    Engine::Event<> _campaignCaptured;
    Engine::Event<> _overrideUpdated;
};

// The player's segment and its one evaluation event per install.
class CampaignSegmentationService : public ICampaignSegmentationService {
public:
    static constexpr const char* TAG = "CampaignSegmentationService";
    using TrackCustomEvent = std::function<void(const std::string&, const EventContextProperties&)>;

    CampaignSegmentationService(std::shared_ptr<ICampaignAttributionService> attribution,
                                std::shared_ptr<IPayingUserProvider> payingUser,
                                std::shared_ptr<IAttributionDataProvider> provider,
                                TrackCustomEvent trackCustomEvent);
    ~CampaignSegmentationService() override;
    Engine::Event<>& SegmentChanged() override { return _segmentChanged; }
    SegmentType GetUserSegment() override;

private:
    void SendEvaluationEvent();
    void OnCampaignCaptured();
    void OnOverrideUpdated();

    std::shared_ptr<ICampaignAttributionService> _attribution;
    std::shared_ptr<IPayingUserProvider> _payingUser;
    std::shared_ptr<IAttributionDataProvider> _provider;
    TrackCustomEvent _trackCustomEvent;
    Engine::Event<> _segmentChanged;
};

// Hours since the first launch, or the stored override.
class AttributionTimingService : public IAttributionTimingService {
public:
    static constexpr const char* TAG = "AttributionTimingService";
    using Clock = std::function<Engine::DateTime()>;

    AttributionTimingService(std::optional<Engine::DateTime> firstLaunchDate, Clock utcNow);
    bool HasOverride() const override;
    Engine::Event<>& OverrideUpdated() override { return _overrideUpdated; }
    int32_t CalculateHoursSinceFirstLaunch() override;
    void SetInstallTimeOverride(int32_t hoursAgo) override;
    void ClearInstallTimeOverride() override;

private:
    Engine::DateTime _firstLaunch;
    Clock _utcNow;
    Engine::Event<> _overrideUpdated;
};

// The hub's stored current level as a number; -1 when absent or not a number.
class FallbackCurrentLevelProvider : public ICurrentLevelProvider {
public:
    int32_t GetCurrentLevel() override;
};

// No purchase is known to this build.
class DefaultPayingUserProvider : public IPayingUserProvider {
public:
    bool IsPayingUser() override { return false; }
};

// Whether a fullscreen ad may show for the player's segment, level and install age.
class AdsCampaignSegmentationService : public IAdsCampaignSegmentationService {
public:
    static constexpr const char* TAG = "AdsCampaignSegmentationService";

    AdsCampaignSegmentationService(std::shared_ptr<ICampaignSegmentationService> segmentation,
                                   std::shared_ptr<IAttributionTimingService> timing,
                                   std::shared_ptr<ICurrentLevelProvider> level);
    bool ShouldShowFullscreenAd() override;

private:
    std::shared_ptr<ICampaignSegmentationService> _segmentation;
    std::shared_ptr<IAttributionTimingService> _timing;
    std::shared_ptr<ICurrentLevelProvider> _level;
};

// The start-up step: what it needs of the facade above it.
struct CampaignAttributionFacade {
    std::function<std::optional<CampaignSegmentationConfig>()> readSegmentationConfig;
    std::function<std::optional<Ads::AdsCampaignSegmentationConfig>()> readAdsSegmentationConfig;
    // A custom event with its context (type "custom", every default provider).
    CampaignSegmentationService::TrackCustomEvent trackCustomEvent;
};

// Loads both configurations and registers the services in the service locator.
void InitCampaignAttribution(const CampaignAttributionFacade& facade);
// The record types the configuration reads by name.
void RegisterAttributionRecordTypes();

}  // namespace Zantry::Moxel::Internal::Attribution
