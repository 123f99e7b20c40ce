/*
 * Groups the readings of one performance sample and can turn the battery level into text. Every
 * field has a default, so a partly filled sample is still readable, but an unset battery level of
 * 0 is inside the accepted range and reads as "0%", not as "".
 */
#pragma once

#include <cstdint>
#include <string>

#include "sdk/analytics/hub/FloatMetric.h"
#include "sdk/analytics/performance/PerformanceTrackingMeasurementType.h"

namespace Zantry::Moxel::Internal::Analytics {

// One performance sample.
struct PerformanceMetricsAnalyticsInfo {
    // A sample counts as interval based unless its creator says otherwise.
    PerformanceTrackingMeasurementType MeasurementType =
        PerformanceTrackingMeasurementType::IntervalBased;
    std::string MeasurementContext;
    float MeasurementDuration = 0;
    // 0 to 1.
    float BatteryLevel = 0;
    int32_t Volume = 0;
    double AverageMemoryUsagePercentage = 0;
    FloatMetric Fps;
    FloatMetric MemoryUsage;
    float SystemMemoryUsage = 0;
    double SystemMemoryUsagePercentage = 0;
    int32_t LowMemoryWarnings = 0;
    int32_t BadFrames = 0;
    int32_t TerribleFrames = 0;
    int32_t ThermalState = 0;

    // The battery in whole percent ("42%"), or "" outside 0 to 1.
    std::string GetBatteryLevelAsString() const;
};

}  // namespace Zantry::Moxel::Internal::Analytics
