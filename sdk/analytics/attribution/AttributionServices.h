/*
 * Abstract interfaces that separate campaign attribution from its data sources and users. A data
 * provider supplies campaign and network, the attribution service captures the campaign, and the
 * segmentation service turns it into a segment. The ads gate combines that segment with install
 * age and level. Events tell dependents to query again, since apart from AttributionChanged they
 * carry no value.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/analytics/attribution/SegmentType.h"
#include "sdk/analytics/hub/AttributionAnalyticsInfo.h"

// The contracts of campaign attribution, reached through the service locator.
namespace Zantry::Moxel::Internal::Attribution {

using Analytics::AttributionAnalyticsInfo;

class IAttributionDataProvider {
public:
    virtual ~IAttributionDataProvider() = default;
    virtual Engine::Event<const AttributionAnalyticsInfo&>& AttributionChanged() = 0;
    // nullopt means nothing is stored, which differs from a stored empty string.
    virtual std::optional<std::string> GetAttributionCampaignIdAttribute() = 0;
    virtual std::optional<std::string> GetAttributionAdNetworkAttribute() = 0;
};

class ICampaignAttributionService {
public:
    virtual ~ICampaignAttributionService() = default;
    virtual const std::string& Campaign() const = 0;
    virtual bool HasBeenCaptured() const = 0;
    virtual bool HasSegmentOverride() const = 0;
    // Check HasSegmentOverride first: Invalid can mean either no override or an unusable stored
    // value.
    virtual SegmentType SegmentOverride() const = 0;
    virtual Engine::Event<>& CampaignCaptured() = 0;
    virtual Engine::Event<>& OverrideUpdated() = 0;
    virtual void SetSegmentOverride(SegmentType segment) = 0;
    virtual void ClearSegmentOverride() = 0;
};

class ICampaignSegmentationService {
public:
    virtual ~ICampaignSegmentationService() = default;
    virtual Engine::Event<>& SegmentChanged() = 0;
    // May change between calls as overrides, configuration or purchases change, so ask again
    // rather than caching it.
    virtual SegmentType GetUserSegment() = 0;
};

class IAttributionTimingService {
public:
    virtual ~IAttributionTimingService() = default;
    virtual bool HasOverride() const = 0;
    virtual Engine::Event<>& OverrideUpdated() = 0;
    // Returns the override unchanged when one is set.
    virtual int32_t CalculateHoursSinceFirstLaunch() = 0;
    virtual void SetInstallTimeOverride(int32_t hoursAgo) = 0;
    virtual void ClearInstallTimeOverride() = 0;
};

class ICurrentLevelProvider {
public:
    virtual ~ICurrentLevelProvider() = default;
    // A negative result means the level is unknown.
    virtual int32_t GetCurrentLevel() = 0;
};

class IPayingUserProvider {
public:
    virtual ~IPayingUserProvider() = default;
    virtual bool IsPayingUser() = 0;
};

class IAdsCampaignSegmentationService {
public:
    virtual ~IAdsCampaignSegmentationService() = default;
    virtual bool ShouldShowFullscreenAd() = 0;
};

}  // namespace Zantry::Moxel::Internal::Attribution
