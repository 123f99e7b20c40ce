/*
 * Runs a configuration fetch from first attempt to outcome. FetchAsync copies its inputs into a
 * shared FetchState and starts FetchOnPool, which runs RunAttemptsAsync for the primary transport
 * and, if that brings no usable configuration, for the fallback. The attempts leave their latest
 * result in the state, and the outcome is built from it. Three limits overlap: the cap ends
 * everything, the primary budget ends only the first pass, and the UI time-out ends no request but
 * stops further retries in that pass.
 */
#include "sdk/startup/remoteconfig/fetch/ZantryOrvelConfigFetchPolicy.h"

#include <chrono>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/sys/CancellationTokenSource.h"
#include "engine/sys/Tasks.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelLogger.h"
#include "sdk/startup/remoteconfig/fetch/ZantryOrvelConfigFetchRetryPolicy.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelInitExceptionPolicy.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {

using ::Engine::CancellationToken;
using ::Engine::CancellationTokenSource;
using ::Engine::Task;
using std::chrono::milliseconds;

constexpr const char* Tag = "ZantryOrvelConfigFetchPolicy";

// Everything one fetch shares between its steps; the steps run one after another.
struct FetchState {
    std::shared_ptr<IConfigFetcher> transport;
    std::shared_ptr<IConfigFetcher> fallback;
    std::string url;
    std::string storedEtag;
    std::string cachedJson;
    int uiTimeoutMs = -1;
    int primaryBudgetMs = 0;
    std::function<void()> onUiTimeoutFired;
    // Shared with the policy object, which answers FallbackTransportUsed from it.
    std::shared_ptr<std::atomic<bool>> fallbackUsed;

    CancellationTokenSource cap;
    // Fires when the cap runs out or the caller cancels; each transport's token derives from it.
    CancellationTokenSource linked;
    // One timer for the whole fetch, not one per attempt.
    Task<void> uiTimeout;
    ZantryOrvelInitTimings timings;
    // Holds a result at each point where the steps can end, since the outcome is read from here.
    ConfigFetchAttemptResult last;
    bool uiTimeoutPathTaken = false;
    bool hasTimedOut = false;
};

bool IsUsable(const ConfigFetchAttemptResult& result) {
    return ZantryOrvelConfigFetchPolicy::HasUsableConfig(result);
}

void LogRetry(int attempt) {
    ZantryOrvelLogger::Main().InfoTagFormat(
        Tag, "Retrying config fetch (attempt {0}/{1}).",
        {attempt, ZantryOrvelConfigFetchRetryPolicy::MaxAttempts});
}

// Braced argument lists stay out of the coroutines below (GCC 12 miscompiles them there).
void LogBudgetSpent(int budgetMs) {
    ZantryOrvelLogger::Main().WarnTagFormat(
        Tag, "Config transport used its {0} ms budget without a config.", {budgetMs});
}

void LogFallback(int64_t status) {
    ZantryOrvelLogger::Main().WarnTagFormat(
        Tag, "Config transport failed with {0}; falling back to the secondary transport.",
        {status});
}

// Makes up to MaxAttempts attempts on one transport and leaves the latest result in s->last. It
// returns early on a usable configuration, a final failure or the UI time-out.
Task<void> RunAttemptsAsync(std::shared_ptr<FetchState> s,
                            std::shared_ptr<IConfigFetcher> transport, CancellationToken token) {
    ZantryOrvelConfigFetchRetryPolicy retry;
    // Local to this pass, unlike hasTimedOut: after a time-out in the primary pass, the fallback
    // pass can still retry but no longer races the timer.
    bool budgetExpired = false;
    for (int attempt = 1; attempt <= ZantryOrvelConfigFetchRetryPolicy::MaxAttempts; ++attempt) {
        s->timings.ConfigFetchAttempt = attempt;
        // Stands in until the request returns, so an attempt that ends in an exception still
        // leaves a 408 result.
        s->last = ZantryOrvelConfigFetchPolicy::NoConnection(s->url, s->timings);
        if (attempt > 1) LogRetry(attempt);

        Task<ConfigFetchAttemptResult> request =
            transport->FetchAsync(s->url, s->storedEtag, s->cachedJson, token);
        if (!s->hasTimedOut) {
            std::vector<::Engine::TaskBase> race;
            race.push_back(request);
            race.push_back(s->uiTimeout);
            const size_t first = co_await ::Engine::Tasks::WhenAny(race);
            // The timer counts only if it ran to its end and the request is still open. A
            // cancelled delay also completes, but not successfully. A timer that ran out during a
            // back-off is noticed here by the next attempt.
            const bool exceeded =
                first == 1 && s->uiTimeout.IsCompletedSuccessfully() && !request.IsCompleted();
            s->timings.InitWaitBudgetExceeded = exceeded;
            if (exceeded) {
                if (s->onUiTimeoutFired) s->onUiTimeoutFired();
                ZantryOrvelLogger::Main().InfoTag(Tag,
                                                  "UI timeout fired before the attempt completed.");
                s->uiTimeoutPathTaken = true;
                s->hasTimedOut = true;
                budgetExpired = true;
            }
        }

        // The request is awaited even after the UI time-out, so a late answer still reaches the
        // outcome.
        ConfigFetchAttemptResult result = co_await request;
        // The transport returns its own metrics; the values known only to the fetch are written
        // over them, the rest stays.
        result.RequestMetrics.ConfigFetchAttempt = attempt;
        result.RequestMetrics.InitWaitBudgetExceeded = s->timings.InitWaitBudgetExceeded;
        result.RequestMetrics.FetchStartUtc = s->timings.FetchStartUtc;
        result.RequestMetrics.NoNetworkAtInit = s->timings.NoNetworkAtInit;
        result.RequestMetrics.PrewarmCompleted = s->timings.PrewarmCompleted;
        s->last = result;

        // After the UI time-out the pass ends with whatever this attempt brought, even a 503 that
        // would otherwise be retried.
        if (budgetExpired || IsUsable(result)) co_return;
        std::optional<int64_t> status;
        // Code 0 means that no status arrived, which the retry policy receives as an empty
        // optional.
        if (result.ResponseCode != 0) status = result.ResponseCode;
        if (ZantryOrvelConfigFetchRetryPolicy::ShouldRetry(status, result.TransportException,
                                                           token.IsCancellationRequested())) {
            // Three attempts have two waits between them; after the last one the loop just ends.
            if (attempt < ZantryOrvelConfigFetchRetryPolicy::MaxAttempts)
                co_await retry.WaitForRetryAsync(token);
            continue;
        }
        // Only failures that are not retried get here, so exceptions of retryable attempts are not
        // reported.
        if (result.TransportException)
            ZantryOrvelInitExceptionPolicy::ReportIfUnexpected(
                result.TransportException, "ZantryOrvelConfigFetchPolicy.FetchLoop");
        co_return;
    }
}

Task<ConfigFetchOutcome> FetchOnPool(std::shared_ptr<FetchState> s) {
    const auto started = std::chrono::steady_clock::now();
    // Tied to the linked token, so the cap or the caller also ends this wait.
    s->uiTimeout = ::Engine::Tasks::Delay(milliseconds(s->uiTimeoutMs), s->linked.Token());
    s->last = ZantryOrvelConfigFetchPolicy::NoConnection(s->url, s->timings);

    std::exception_ptr failure;
    bool cancelled = false;
    try {
        if (s->fallback) {
            std::vector<CancellationToken> parents(1, s->linked.Token());
            CancellationTokenSource budget =
                CancellationTokenSource::CreateLinkedTokenSource(parents);
            // The budget is a child of the linked source: its expiry leaves the linked token alive
            // for the fallback. With the defaults, a primary that uses all its 15000 ms leaves
            // about 45000 of the 60000 ms cap.
            budget.CancelAfter(milliseconds(s->primaryBudgetMs));
            bool budgetOnly = false;
            try {
                co_await RunAttemptsAsync(s, s->transport, budget.Token());
            } catch (const ::Engine::OperationCanceledException&) {
                // The budget alone ends the primary pass quietly.
                if (s->linked.IsCancellationRequested()) throw;
                budgetOnly = true;
            }
            // A transport may return its cancellation as a result instead of throwing, so the
            // spent budget is also read from the tokens.
            budgetOnly = budgetOnly ||
                         (budget.IsCancellationRequested() && !s->linked.IsCancellationRequested());
            budget.Dispose();
            if (budgetOnly && !IsUsable(s->last)) LogBudgetSpent(s->primaryBudgetMs);
            // Any unusable primary result leads here, a plain 400 as well as a spent budget,
            // unless the whole fetch was cancelled.
            if (!IsUsable(s->last) && !s->linked.IsCancellationRequested()) {
                LogFallback(s->last.ResponseCode);
                // Pairs with the acquire load in FallbackTransportUsed.
                s->fallbackUsed->store(true, std::memory_order_release);
                co_await RunAttemptsAsync(s, s->fallback, s->linked.Token());
            }
        } else {
            co_await RunAttemptsAsync(s, s->transport, s->linked.Token());
        }
    } catch (const ::Engine::OperationCanceledException&) {
        cancelled = true;
    } catch (...) {
        failure = std::current_exception();
    }
    // If onUiTimeoutFired throws, the attempt is left after InitWaitBudgetExceeded was set but
    // before hasTimedOut was; this brings the two into line.
    if ((cancelled || failure) && s->timings.InitWaitBudgetExceeded) s->hasTimedOut = true;
    if (failure)
        ZantryOrvelInitExceptionPolicy::ReportIfUnexpected(
            failure, "ZantryOrvelConfigFetchPolicy.FetchAsync");
    // Ends a timer that is still waiting, such as the endless one of -1, before the sources are
    // disposed.
    if (!s->uiTimeout.IsCompleted()) s->linked.TryCancel();
    s->linked.Dispose();
    s->cap.Dispose();

    const double wallMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();
    ConfigFetchOutcome outcome;
    outcome.Url = s->last.Url.empty() ? s->url : s->last.Url;
    outcome.ResponseCode = s->last.ResponseCode;
    outcome.ResponseBody = s->last.ResponseBody;
    outcome.ResponseError = s->last.ResponseError;
    outcome.NewEtag = s->last.NewEtag;
    outcome.RequestMetrics = s->last.RequestMetrics;
    // Wall time, which includes back-off and earlier attempts, is used only when the transport did
    // not measure both phases itself.
    outcome.FetchElapsedMs = outcome.RequestMetrics.ResolveFetchElapsedMilliseconds(wallMs);
    outcome.HasTimedOut = s->hasTimedOut;
    outcome.UiTimeoutPathTaken = s->uiTimeoutPathTaken;
    co_return outcome;
}

}  // namespace

ZantryOrvelConfigFetchPolicy::ZantryOrvelConfigFetchPolicy(int uiTimeoutMs,
                                                           std::function<void()> onUiTimeoutFired,
                                                           int backgroundHttpCapMs,
                                                           int primaryBudgetWithFallbackMs)
    : uiTimeoutMs_(uiTimeoutMs),
      onUiTimeoutFired_(std::move(onUiTimeoutFired)),
      backgroundHttpCapMs_(backgroundHttpCapMs),
      primaryBudgetWithFallbackMs_(primaryBudgetWithFallbackMs),
      fallbackUsed_(std::make_shared<std::atomic<bool>>(false)) {}

bool ZantryOrvelConfigFetchPolicy::HasUsableConfig(const ConfigFetchAttemptResult& result) {
    // Both parts are needed: a 200 with an empty body is as unusable as a 503 with text.
    return result.ResponseCode == 200 && !result.ResponseBody.empty();
}

ConfigFetchAttemptResult ZantryOrvelConfigFetchPolicy::NoConnection(
    const std::string& url, const ZantryOrvelInitTimings& metrics) {
    ConfigFetchAttemptResult result;
    result.Url = url;
    // A made-up status: no server sent it, and TransportException stays null.
    result.ResponseCode = 408;
    result.ResponseError = "No/Poor internet connection.";
    result.RequestMetrics = metrics;
    return result;
}

::Engine::Task<ConfigFetchOutcome> ZantryOrvelConfigFetchPolicy::FetchAsync(
    std::shared_ptr<IConfigFetcher> transport, std::string url, std::string storedEtag,
    std::string cachedJson, bool prewarmCompleted, bool noNetworkAtInit,
    ::Engine::CancellationToken cancellation, std::shared_ptr<IConfigFetcher> fallbackTransport) {
    // The running fetch works on this state alone and does not touch the policy object again.
    auto s = std::make_shared<FetchState>();
    s->transport = std::move(transport);
    s->fallback = std::move(fallbackTransport);
    s->url = std::move(url);
    s->storedEtag = std::move(storedEtag);
    s->cachedJson = std::move(cachedJson);
    s->uiTimeoutMs = uiTimeoutMs_;
    s->primaryBudgetMs = primaryBudgetWithFallbackMs_;
    s->onUiTimeoutFired = onUiTimeoutFired_;
    s->fallbackUsed = fallbackUsed_;
    // The cap is set up before the work is queued, while the elapsed time is measured only from
    // the start of FetchOnPool.
    s->cap = CancellationTokenSource(milliseconds(backgroundHttpCapMs_));
    s->linked = CancellationTokenSource::CreateLinkedTokenSource({s->cap.Token(), cancellation});
    s->timings.ConfigFetchAttempt = 1;
    s->timings.FetchStartUtc = std::chrono::system_clock::now();
    s->timings.NoNetworkAtInit = noNetworkAtInit;
    s->timings.PrewarmCompleted = prewarmCompleted;
    // Pool threads only: nothing of the fetch waits on, or resumes on, the main thread.
    return ::Engine::Tasks::Run([s] { return FetchOnPool(s); });
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
