#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "sdk/ads/contract/AdFormat.h"
#include "vendor/nefta/NeftaAdapterEvents.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta {

// Runs the insights requests: at most one per format in flight (a second caller is sent to
// a no-floor load at once), each behind a watchdog. Of the answer and the watchdog exactly
// one dispatches: both resolve the request under one lock, by its generation.
class NeftaInsightsDispatcher {
public:
    static constexpr const char* Tag = "NeftaInsightsDispatcher";
    static constexpr int32_t WATCHDOG_TIMEOUT_IN_MS = 10000;

    // Receives the insight to load with, or none for a no-floor load.
    using LoadCallback = std::function<void(std::shared_ptr<const ::Vendor::Nefta::AdInsight>)>;
    using FailedCallback = std::function<void()>;

    static void GetInsights(AdFormat adFormat,
                            std::shared_ptr<const ::Vendor::Nefta::AdInsight> previousInsight,
                            LoadCallback loadCallback, FailedCallback failedCallback);
    // Requests in flight are forgotten: their answers and watchdogs do nothing.
    static void Reset();

    struct Internal {
        // How the watchdog waits (default: real time on the main thread).
        using Scheduler = std::function<void(int32_t delayInMs, std::function<void()>)>;
        static void SetWatchdogScheduler(Scheduler scheduler);
        // Maps, generations and the scheduler back to a new process's.
        static void Clear();
        static bool IsRequestLoading(AdFormat adFormat);
    };

private:
    static bool TryResolve(AdFormat adFormat, int64_t generation);
    static void DispatchLoad(AdFormat adFormat,
                             std::shared_ptr<const ::Vendor::Nefta::AdInsight> insight,
                             const LoadCallback& loadCallback,
                             const FailedCallback& failedCallback);
};

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta
