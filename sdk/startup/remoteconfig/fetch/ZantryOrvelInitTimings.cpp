/*
 * Derives durations from one fetch's measurements and copies those measurements into the start-up
 * analytics record. The elapsed time prefers the network figures over a wall clock, and the total
 * uses the same rule with 0 as its fallback.
 */
#include "sdk/startup/remoteconfig/fetch/ZantryOrvelInitTimings.h"

#include <limits>

#include "sdk/startup/remoteconfig/gate/ZantryOrvelInitAnalyticsInfo.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

double ZantryOrvelInitTimings::ResolveFetchElapsedMilliseconds(double wallClockMs) const {
    // The optionals are tested, not their values, so a measured 0 counts as known. 120 and 30 give
    // 150; 120 without a body read gives wallClockMs.
    if (AppConfigTtfbMs && ResponseBodyReadMs)
        return static_cast<double>(*AppConfigTtfbMs) + static_cast<double>(*ResponseBodyReadMs);
    return wallClockMs;
}

double ZantryOrvelInitTimings::TotalFetchElapsedMilliseconds() const {
    return ResolveFetchElapsedMilliseconds(0);
}

int ZantryOrvelInitTimings::ComputeMsSinceInit(TimePoint initStartUtc, TimePoint nowUtc) {
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(nowUtc - initStartUtc).count();
    // The system clock can be set back between the two points, which makes the difference
    // negative.
    if (ms <= 0) return 0;
    // The cap has to come before the cast, as the count can exceed an int.
    if (ms > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(ms);
}

void ZantryOrvelInitTimings::ApplyTo(ZantryOrvelInitAnalyticsInfo& info) const {
    info.AppConfigTtfbMs = AppConfigTtfbMs;
    info.ConfigFetchAttempt = ConfigFetchAttempt;
    info.ConfigFrom304 = ConfigFrom304;
    info.ContentEncoding = ContentEncoding;
    info.EtagChanged = EtagChanged;
    info.EtagPresent = EtagPresent;
    info.ConfigHttpHeadersStatus = HttpHeadersStatus;
    info.InitWaitBudgetExceeded = InitWaitBudgetExceeded;
    info.MsPreNetwork = MsPreNetwork;
    info.MsExecutorWait = MsExecutorWait;
    info.NoNetworkAtInit = NoNetworkAtInit;
    info.PrewarmCompleted = PrewarmCompleted;
    info.ResponseBodyReadMs = ResponseBodyReadMs;
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
