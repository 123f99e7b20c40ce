#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/sys/CancellationToken.h"
#include "engine/sys/Task.h"
#include "sdk/startup/remoteconfig/fetch/ConfigFetchAttemptResult.h"
#include "sdk/startup/remoteconfig/fetch/IConfigFetcher.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// Drives one configuration fetch on pool threads: up to three attempts per transport with
// back-off between retryable failures, the primary transport within its budget before the
// fallback, the whole fetch under the background cap, and each attempt raced against the
// start-up's UI time-out. Always ends in an outcome; what it does to the configuration is
// the caller's business.
class ZantryOrvelConfigFetchPolicy {
public:
    static constexpr int BackgroundHttpCapMs = 60000;
    static constexpr int PrimaryBudgetWithFallbackMs = 15000;

    // A UI time-out of -1 never fires (the refresh's fetch).
    ZantryOrvelConfigFetchPolicy(int uiTimeoutMs, std::function<void()> onUiTimeoutFired,
                                 int backgroundHttpCapMs = BackgroundHttpCapMs,
                                 int primaryBudgetWithFallbackMs = PrimaryBudgetWithFallbackMs);

    ::Engine::Task<ConfigFetchOutcome> FetchAsync(
        std::shared_ptr<IConfigFetcher> transport, std::string url, std::string storedEtag,
        std::string cachedJson, bool prewarmCompleted, bool noNetworkAtInit,
        ::Engine::CancellationToken cancellation,
        std::shared_ptr<IConfigFetcher> fallbackTransport);

    // Read once the fetch ended.
    bool FallbackTransportUsed() const { return fallbackUsed_->load(std::memory_order_acquire); }

    static bool HasUsableConfig(const ConfigFetchAttemptResult& result);
    static ConfigFetchAttemptResult NoConnection(const std::string& url,
                                                 const ZantryOrvelInitTimings& metrics);

private:
    int uiTimeoutMs_;
    std::function<void()> onUiTimeoutFired_;
    int backgroundHttpCapMs_;
    int primaryBudgetWithFallbackMs_;
    std::shared_ptr<std::atomic<bool>> fallbackUsed_;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
