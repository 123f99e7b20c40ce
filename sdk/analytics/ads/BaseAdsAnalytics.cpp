/*
 * Writes a failed tracking step to the analytics log.
 */
#include "sdk/analytics/ads/BaseAdsAnalytics.h"

#include <string>

#include "sdk/analytics/hub/AnalyticsLogger.h"

namespace Zantry::Moxel::Internal::Analytics {

// A null error is allowed: step "ad_revenue" then gives "Tracking ad_revenue failed: unknown
// exception".
void BaseAdsAnalytics::ReportFailure(const char* step, const std::exception* error) {
    AnalyticsLogger::WrappedLogError(
        "AdsAnalytics", std::string("Tracking ") + step + " failed: " +
                            (error ? error->what() : std::string("unknown exception")));
}

}  // namespace Zantry::Moxel::Internal::Analytics
