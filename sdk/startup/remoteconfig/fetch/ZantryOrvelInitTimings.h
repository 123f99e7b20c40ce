#pragma once

#include <chrono>
#include <optional>

#include "sdk/startup/remoteconfig/fetch/ConfigFetchEnums.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

struct ZantryOrvelInitAnalyticsInfo;

// What one fetch measured: the transports fill the network fields, the fetch policy and
// the start-up gate the rest.
struct ZantryOrvelInitTimings {
    using TimePoint = std::chrono::system_clock::time_point;

    std::optional<int> AppConfigTtfbMs;
    int ConfigFetchAttempt = 1;
    bool ConfigFrom304 = false;
    ConfigContentEncoding ContentEncoding = ConfigContentEncoding::None;
    bool EtagChanged = false;
    bool EtagPresent = false;
    TimePoint FetchStartUtc{};
    TimePoint ExecuteEnqueuedUtc{};
    ConfigHttpHeadersStatus HttpHeadersStatus = ConfigHttpHeadersStatus::NotStarted;
    bool InitWaitBudgetExceeded = false;
    int MsPreNetwork = 0;
    int MsExecutorWait = 0;
    bool NoNetworkAtInit = false;
    bool PrewarmCompleted = false;
    std::optional<int> ResponseBodyReadMs;

    // Time to first byte plus body read when both are known, else the wall clock.
    double ResolveFetchElapsedMilliseconds(double wallClockMs) const;
    // Time to first byte plus body read, or 0.
    double TotalFetchElapsedMilliseconds() const;
    // Milliseconds from init start to now, clamped to 0 .. 2147483647.
    static int ComputeMsSinceInit(TimePoint initStartUtc, TimePoint nowUtc);
    void ApplyTo(ZantryOrvelInitAnalyticsInfo& info) const;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
