#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/analytics/ads/AdAnalyticsInfo.h"
#include "sdk/analytics/ads/AnalyticsAdInfo.h"
#include "sdk/analytics/ads/IAdRevenueInfoProvider.h"
#include "sdk/analytics/ads/ImpressionAdUnitFormat.h"
#include "sdk/core/EventContextProperties.h"

namespace Zantry::Moxel::Internal::Analytics {

class AnalyticsDictionary;

// One paid impression of any format. The mediation adapter builds the derived record of its
// mediation; the format that raises it fills the format, count, tag, version and ids.
class ImpressionAnalyticsInfo : public AdAnalyticsInfo, public IAdRevenueInfoProvider {
public:
    static constexpr const char* DefaultCurrency = "USD";

    ImpressionAnalyticsInfo() = default;
    explicit ImpressionAnalyticsInfo(const AnalyticsAdInfo& adInfo);

    std::string Id;
    std::string Precision;
    std::string AdUnitId;
    std::optional<ImpressionAdUnitFormat> AdUnitFormat;
    std::string Currency = DefaultCurrency;
    std::optional<double> Revenue;
    std::string NetworkPlacementId;
    std::string Country;
    std::optional<int32_t> AdCount;
    std::string AppVersion;

    // The revenue source of the mediation; empty when the record carries no ad revenue.
    virtual std::string AdRevenueSource() const { return {}; }
    std::optional<AdRevenueAnalyticsInfo> GetAdRevenueInfo() const override;
    // Adds the mediation's own keys to a QEL event's data (each only when not empty).
    virtual void PopulateQelData(AnalyticsDictionary& data) const;
    // The mediation's QEL context variables; none in the base.
    virtual std::optional<EventContextProperties> GetQelContextVariables() const {
        return std::nullopt;
    }

    // "Rewarded Video", "Fullscreen", "Banner"; "unknown" when unset or out of range.
    std::string GetFormattedAdUnitFormat() const;
};

}  // namespace Zantry::Moxel::Internal::Analytics
