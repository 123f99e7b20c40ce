/*
 * Carries four statistics of a float value as plain data, stored as given with no check against
 * each other.
 */
#pragma once

namespace Zantry::Moxel::Internal::Analytics {

struct FloatMetric {
    float Min = 0;
    float Max = 0;
    float Average = 0;
    float Variance = 0;

    FloatMetric() = default;
    FloatMetric(float min, float max, float average, float variance)
        : Min(min), Max(max), Average(average), Variance(variance) {}
    bool operator==(const FloatMetric&) const = default;
};

}  // namespace Zantry::Moxel::Internal::Analytics
