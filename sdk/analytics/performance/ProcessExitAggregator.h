/*
 * Declares the stateless step between the raw exit history and the event payload: Aggregate first,
 * then Payload on its result.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "sdk/analytics/performance/ProcessExitRecord.h"
#include "sdk/analytics/performance/ProcessExitReport.h"
#include "sdk/core/EventContextProperties.h"

namespace Zantry::Moxel::Internal::Analytics {

class ProcessExitAggregator {
public:
    // This reason and the ANR one have counters of their own; other reasons appear only in the
    // totals and histograms.
    static constexpr int32_t ReasonLowMemory = 3;
    static constexpr int32_t ReasonAnr = 6;
    static constexpr int32_t ImportanceForeground = 100;

    // 1 to 100 inclusive.
    static bool IsForeground(int32_t importance);
    static ProcessExitReport Aggregate(const std::vector<ProcessExitRecord>& records,
                                       int64_t watermarkMs);
    // The "android_process_exit" payload of a report.
    static EventContextProperties Payload(const ProcessExitReport& report);
};

}  // namespace Zantry::Moxel::Internal::Analytics
