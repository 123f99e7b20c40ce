/*
 * Carries the result of one aggregation from Aggregate to Payload: counters, three histograms and
 * a copy of the newest foreground exit.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sdk/analytics/performance/ProcessExitRecord.h"

namespace Zantry::Moxel::Internal::Analytics {

// Counts per exit reason, in the order the reasons were first counted.
class ExitReasonHistogram {
public:
    void Count(int32_t reason);
    bool empty() const { return entries_.empty(); }
    // "3:2 10:1"
    std::string ToText() const;
    const std::vector<std::pair<int32_t, int32_t>>& entries() const { return entries_; }

private:
    // Pairs of reason and count. Count raises an existing pair before it adds a new one, so a
    // reason appears once.
    std::vector<std::pair<int32_t, int32_t>> entries_;
};

// The exits newer than the watermark, aggregated.
struct ProcessExitReport {
    int32_t NewRecordCount = 0;
    int32_t ForegroundLowMemoryKills = 0;
    int32_t BackgroundLowMemoryKills = 0;
    int32_t ForegroundLowMemoryKillsDuringAd = 0;
    int32_t ForegroundAnrKills = 0;
    // Stays -1 until a foreground low-memory kill with a positive PSS is seen.
    int64_t ForegroundLowMemoryPssMaxKb = -1;
    int64_t NewestTimestampMs = 0;
    bool HasForegroundExit = false;
    // Holds only default values unless HasForegroundExit is true.
    ProcessExitRecord LastForegroundExit;
    ExitReasonHistogram ReasonHistogram;
    ExitReasonHistogram ForegroundReasonHistogram;
    ExitReasonHistogram BackgroundReasonHistogram;
};

}  // namespace Zantry::Moxel::Internal::Analytics
