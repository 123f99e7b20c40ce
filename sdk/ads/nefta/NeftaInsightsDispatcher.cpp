/*
 * Asks Nefta for insights with one unresolved request per ad format and settles each by whichever
 * comes first, the answer or a watchdog. GetInsights marks the format as loading under a new
 * generation number, and TryResolve lets only one of the two through. An insight goes to the load
 * callback, a timeout does too but with null, and an answer without an insight goes to the failed
 * callback. One mutex guards the shared state and is released before callbacks, the scheduler or
 * the adapter run.
 */
#include "sdk/ads/nefta/NeftaInsightsDispatcher.h"

#include <exception>
#include <map>
#include <mutex>

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/lifecycle/AdsEngineBehaviour.h"
#include "sdk/ads/nefta/NeftaAdFormatExtensions.h"
#include "sdk/core/diagnostics/FormatArg.h"
#include "sdk/startup/ZantryMoxel.h"

namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta {

namespace {

using ::Vendor::Nefta::AdInsight;
using ::Vendor::Nefta::Insights;

struct State {
    std::mutex _lock;
    std::map<AdFormat, bool> _isRequestLoading;
    std::map<AdFormat, int64_t> _generations;
    NeftaInsightsDispatcher::Internal::Scheduler scheduler;
};

State& S() {
    // Never destroyed, so a callback that arrives during program exit still finds a valid mutex.
    static auto* state = new State();
    return *state;
}

void DefaultScheduler(int32_t delayInMs, std::function<void()> action) {
    AdsEngineBehaviour::Instance().InvokeAfter(std::move(action),
                                               static_cast<float>(delayInMs) / 1000.0f);
}

void LogFailure(const std::exception& e) {
    ZantryMoxel::LogException(e);
}

// Both the answer and the watchdog hold the caller's callbacks.
struct Callbacks {
    NeftaInsightsDispatcher::LoadCallback load;
    NeftaInsightsDispatcher::FailedCallback failed;
};

std::shared_ptr<const AdInsight> InsightOf(AdFormat adFormat, const Insights& answer) {
    if (adFormat == AdFormat::Interstitial) return answer._interstitial;
    if (adFormat == AdFormat::RewardedVideo) return answer._rewarded;
    return nullptr;
}

}  // namespace

void NeftaInsightsDispatcher::GetInsights(AdFormat adFormat,
                                          std::shared_ptr<const AdInsight> previousInsight,
                                          LoadCallback loadCallback,
                                          FailedCallback failedCallback) {
    bool inFlight = false;
    int64_t generation = 0;
    {
        State& s = S();
        std::lock_guard<std::mutex> lock(s._lock);
        inFlight = s._isRequestLoading[adFormat];
        if (!inFlight) {
            s._isRequestLoading[adFormat] = true;
            generation = ++s._generations[adFormat];
        }
    }
    // A second caller does not wait for the running request: it gets null at once and loads
    // without a floor.
    if (inFlight) {
        DispatchLoad(adFormat, nullptr, loadCallback, failedCallback);
        return;
    }
    auto callbacks =
        std::make_shared<Callbacks>(Callbacks{std::move(loadCallback), std::move(failedCallback)});
    // Copied under the lock but called outside it: a scheduler that runs its action at once would
    // otherwise deadlock in TryResolve, which takes the same mutex.
    Internal::Scheduler scheduler;
    {
        std::lock_guard<std::mutex> lock(S()._lock);
        scheduler = S().scheduler;
    }
    if (!scheduler) scheduler = DefaultScheduler;
    // Armed before the adapter is asked, so the loading mark is cleared even if that call throws
    // or never answers.
    scheduler(WATCHDOG_TIMEOUT_IN_MS, [adFormat, generation, callbacks] {
        try {
            if (!TryResolve(adFormat, generation)) return;
            AdsLogger::Main().ErrorTagFormat(
                Tag,
                "Insights callback for {0} lost (no response within {1} ms) - loading without a "
                "bid floor.",
                {NeftaAdFormatExtensions::Name(adFormat), WATCHDOG_TIMEOUT_IN_MS});
            DispatchLoad(adFormat, nullptr, callbacks->load, callbacks->failed);
        } catch (const std::exception& e) {
            LogFailure(e);
        }
    });
    ::Vendor::Nefta::NeftaAdapterEvents::GetInsights(
        NeftaAdFormatExtensions::ToNeftaInsights(adFormat), std::move(previousInsight),
        [adFormat, generation, callbacks](const Insights& answer) {
            // Too late: the watchdog went first, or everything was reset.
            if (!TryResolve(adFormat, generation)) return;
            // Unlike a timeout, an answer without an insight for this format takes the failure
            // path, so a track retries after a delay instead of loading without a floor.
            if (auto insight = InsightOf(adFormat, answer)) {
                DispatchLoad(adFormat, std::move(insight), callbacks->load, callbacks->failed);
            } else if (callbacks->failed) {
                callbacks->failed();
            }
        });
}

// Succeeds once per request, as the mark is erased under the same lock that checks it. Say request
// 1 times out and request 2 starts: a late answer to 1 finds the mark set but the generation at 2,
// and is dropped.
bool NeftaInsightsDispatcher::TryResolve(AdFormat adFormat, int64_t generation) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s._lock);
    const auto loading = s._isRequestLoading.find(adFormat);
    if (loading == s._isRequestLoading.end() || !loading->second) return false;
    const auto current = s._generations.find(adFormat);
    if (current == s._generations.end() || current->second != generation) return false;
    s._isRequestLoading.erase(loading);
    return true;
}

// A load callback that throws a standard exception is turned into a failure, so a track gets its
// retry instead of staying in a loading state. Without a load callback nothing is called, not even
// the failed one.
void NeftaInsightsDispatcher::DispatchLoad(AdFormat adFormat,
                                           std::shared_ptr<const AdInsight> insight,
                                           const LoadCallback& loadCallback,
                                           const FailedCallback& failedCallback) {
    if (!loadCallback) return;
    try {
        loadCallback(std::move(insight));
    } catch (const std::exception& e) {
        AdsLogger::Main().ErrorTagFormat(
            Tag, "Insights load path for {0} threw - routing to the failure backoff: {1}",
            {NeftaAdFormatExtensions::Name(adFormat), e});
        if (!failedCallback) return;
        try {
            failedCallback();
        } catch (const std::exception& inner) {
            LogFailure(inner);
        }
    }
}

void NeftaInsightsDispatcher::Reset() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s._lock);
    // The generations are kept: if request 3 is pending, the next one gets 4, and the late answer
    // to 3 cannot settle it.
    s._isRequestLoading.clear();
}

void NeftaInsightsDispatcher::Internal::SetWatchdogScheduler(Scheduler scheduler) {
    std::lock_guard<std::mutex> lock(S()._lock);
    S().scheduler = std::move(scheduler);
}

void NeftaInsightsDispatcher::Internal::Clear() {
    State& s = S();
    std::lock_guard<std::mutex> lock(s._lock);
    s._isRequestLoading.clear();
    // Numbering restarts at 1, so no earlier request may still be pending; its callback could
    // carry the same number as a new one.
    s._generations.clear();
    s.scheduler = nullptr;
}

bool NeftaInsightsDispatcher::Internal::IsRequestLoading(AdFormat adFormat) {
    State& s = S();
    std::lock_guard<std::mutex> lock(s._lock);
    const auto loading = s._isRequestLoading.find(adFormat);
    return loading != s._isRequestLoading.end() && loading->second;
}

}  // namespace Zantry::Moxel::Internal::Ads::MaxMediation::Nefta
