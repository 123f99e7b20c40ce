#include "sdk/analytics/hub/PerformanceMetricsAnalyticsInfo.h"

#include <cmath>

namespace Zantry::Moxel::Internal::Analytics {

std::string PerformanceMetricsAnalyticsInfo::GetBatteryLevelAsString() const {
    // NaN fails both comparisons, so it is refused with the out-of-range levels.
    if (!(BatteryLevel >= 0.0f && BatteryLevel <= 1.0f)) return "";
    return std::to_string(std::lround(static_cast<double>(BatteryLevel) * 100.0)) + "%";
}

}  // namespace Zantry::Moxel::Internal::Analytics
