#pragma once

#include <optional>
#include <string>

#include "sdk/ads/quav/QuavSignalRecords.h"

namespace Zantry::Moxel::Internal::Analytics {
struct AdIncidentAnalyticsInfo;
class AdAnalyticsInfo;
class AdClosedEventAnalyticsInfo;
class AdLoadedEventAnalyticsInfo;
struct AttributionAnalyticsInfo;
struct GameFinishedParameters;
class ImpressionAnalyticsInfo;
struct PerformanceMetricsAnalyticsInfo;
}  // namespace Zantry::Moxel::Internal::Analytics

namespace Zantry::Moxel::Internal::Ads {

// SDK analytics records as the publisher signals take them. Durations arrive in
// milliseconds and leave in whole seconds, truncated.
class QuavMapper {
public:
    static QUAV::QuavGameOutcome ToGameOutcome(const Analytics::GameFinishedParameters& p);
    // Banners and records without a format have none.
    static std::optional<QUAV::QuavAdFormat> ToAdFormat(const Analytics::ImpressionAnalyticsInfo* info);
    static QUAV::QuavLoadedAdData ToLoadedAdData(const Analytics::AdLoadedEventAnalyticsInfo& info);
    static QUAV::QuavClosedAdData ToClosedAdData(QUAV::QuavAdFormat format,
                                                 const Analytics::AdClosedEventAnalyticsInfo& info);
    static QUAV::QuavPerfMetrics ToPerfMetrics(const Analytics::PerformanceMetricsAnalyticsInfo& s);
    static QUAV::QuavAttributionData ToAttributionData(
        const Analytics::AttributionAnalyticsInfo& attribution);
    // "Interstitial" and "Rewarded", exactly; anything else has none.
    static std::optional<QUAV::QuavAdFormat> ToAdFormat(
        const Analytics::AdIncidentAnalyticsInfo& incident);
    // The user-defined app of an incident reported for it, unless empty or "unknown".
    static std::optional<std::string> ToPromotedApp(
        const Analytics::AdIncidentAnalyticsInfo& incident);
};

}  // namespace Zantry::Moxel::Internal::Ads
