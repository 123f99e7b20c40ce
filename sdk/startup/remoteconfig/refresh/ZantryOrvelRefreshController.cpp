/*
 * Fetches a fresh remote config during a session and turns the answer into a result that callers
 * can apply fully or by type. RefreshAsync lets one request run at a time: later callers join it,
 * or queue behind it if the player was forgotten since it began. The pipeline gathers its inputs,
 * fetches and parses on a worker thread, then goes back to the main thread to save, report and
 * notify subscribers. Sequence numbers decide which result is newest, and account epochs keep an
 * answer for a forgotten player from being saved or applied.
 */
#include "sdk/startup/remoteconfig/refresh/ZantryOrvelRefreshController.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <random>

#include "engine/sys/TaskCompletionSource.h"
#include "engine/sys/Tasks.h"
#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/core/diagnostics/CompositeFormat.h"
#include "sdk/core/threading/CancellationConsentRequest.h"
#include "sdk/core/threading/EngineThreadExecutor.h"
#include "sdk/core/threading/InterlockedInt.h"
#include "sdk/core/threading/InterlockedLong.h"
#include "sdk/startup/ZantryMoxelBindings.h"
#include "sdk/startup/remoteconfig/backend/HurlicHttpConfigFetcher.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPersistentData.h"
#include "sdk/startup/remoteconfig/document/RemoteConfigConfiguration.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelLogger.h"
#include "sdk/startup/remoteconfig/fetch/ZantryOrvelConfigFetchPolicy.h"
#include "sdk/startup/remoteconfig/fetch/ZantryOrvelConfigFetcher.h"
#include "sdk/startup/remoteconfig/gate/IConfigSyncSource.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelManager.h"
#include "sdk/startup/remoteconfig/integration/ZantryOrvelHost.h"
#include "sdk/startup/remoteconfig/params/AccountEpoch.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {

using Core::Threading::CancellationConsentRequest;
using Core::Threading::CancellationPolicy;
using Core::Threading::InterlockedInt;
using Core::Threading::InterlockedLong;
using Utils::EngineThreadExecutor;
using Controller = ZantryOrvelRefreshController;
using RemoteConfig::MidSessionRefreshMode;
using RemoteConfig::RemoteConfigConfiguration;
using Request = CancellationConsentRequest<RemoteConfigRefreshResultPtr>;

constexpr int64_t TicksPerSecond = 10'000'000;
// Ticks from 0001-01-01 to the Unix epoch.
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

struct ControllerState {
    // Recursive because the pipeline is started while RefreshAsync holds this lock; if it ends on
    // the same thread, ClearInFlightIfOwn takes the lock again.
    std::recursive_mutex inFlightLock;
    std::unique_ptr<Request> inFlight;
    // Goes up with each new request and on reset, so a finishing pipeline can tell whether the
    // slot still holds its own request.
    int inFlightGeneration = 0;
    // Account epoch at which the in-flight request started. RefreshAsync compares it with the
    // present to choose between joining and queueing.
    int inFlightEpoch = 0;

    // Numbers are handed out when a refresh starts. The staged one tracks the newest answer that
    // parsed, and the applied one the last full ApplyAll.
    InterlockedInt refreshSequenceNumber;
    InterlockedInt lastStagedSequenceNumber;
    InterlockedInt lastAppliedSequenceNumber;
    // Ticks at the end of the last fetch; 0 means none yet, which switches the rate limit off.
    InterlockedLong lastRefreshTicks;
    // A one-shot flag, 0 or 1. The first successful commit for a player who was not forgotten
    // consumes it.
    InterlockedInt promoteIdentityAfterSignOut;
    std::atomic<int> persistedRefreshCount{0};

    std::mutex mutex;  // the fields below
    std::mt19937 jitterRandom{std::random_device{}()};
    std::function<int64_t()> clock;
    std::shared_ptr<IConfigFetcher> fetcher;
    std::shared_ptr<::Engine::Http::Client> fetcherClient;
    HurlicTransportDecision lastTransportDecision = HurlicTransportDecision::Undecided;
    bool lastFellBackToDirect = false;
    std::shared_ptr<HurlicHttpConfigFetcher> lastHurlicTransport;

    // Main thread.
    std::vector<Controller::RefreshHandler> refreshed;
    std::vector<std::pair<int, Controller::AppliedHandler>> applied;
    int nextAppliedId = 1;
};

// Allocated once and never deleted, so a worker that is still finishing during process exit does
// not touch a destroyed object.
ControllerState& S() {
    static auto* s = new ControllerState;
    return *s;
}

Core::Diagnostics::LogCategory& Log() {
    return ZantryOrvelLogger::Main();
}

std::string Formatted(const std::string& format, const Core::Diagnostics::FormatArgs& args) {
    return Core::Diagnostics::CompositeFormat::Format(format, args);
}

// Current UTC time in units of 100 ns since year 1, or the test clock's value. The clock is copied
// under the lock and called outside it, because the mutex is not recursive and a clock that reads
// the controller's state would block itself.
int64_t UtcTicksNow() {
    std::function<int64_t()> clock;
    {
        std::lock_guard lock(S().mutex);
        clock = S().clock;
    }
    if (clock) return clock();
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // Nanoseconds divided by 100 give ticks: one second after the Unix epoch is 10,000,000 ticks
    // plus the offset.
    return UnixEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

// Wall-clock milliseconds for durations. It ignores the test clock, which affects only the
// cooldown.
int64_t UnixMsNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

const ::Engine::TypeInfo* ZantryConfigType() {
    return ::Engine::TypeRegistry::Find<ZantryConfig>();
}

// Types that a selective apply brings along even when the caller did not name them, provided they
// changed.
RecordTypeList AutoIncludeOnSelectiveApply() {
    return {ZantryConfigType(), ::Engine::TypeRegistry::Find<ZantryDebug>()};
}

// A null type counts as absent, so a failed registry lookup never reads as a change.
bool Contains(const RecordTypeList& types, const ::Engine::TypeInfo* type) {
    return type && std::find(types.begin(), types.end(), type) != types.end();
}

// Two keys map to fixed types; any other is looked up in the registry by its own name. The result
// is null when nothing is registered under it.
const ::Engine::TypeInfo* TypeForKey(const std::string& key) {
    if (key == Controller::ZantryConfigKey) return ZantryConfigType();
    if (key == Controller::ZantryDebugKey) return ::Engine::TypeRegistry::Find<ZantryDebug>();
    return ::Engine::TypeRegistry::Find(key);
}

// Compares the raw JSON text per key in both directions. With parsed {A:1, B:2} and live {A:1,
// C:3}, B is new and C has gone, so both are listed and A is not. A difference in formatting alone
// counts as a change, and keys without a type are left out.
RecordTypeList ComputeChangedTypes(const JsonTable& parsed, const JsonTable& live) {
    RecordTypeList changed;
    for (const auto& [key, text] : parsed) {
        auto it = live.find(key);
        if (it != live.end() && it->second == text) continue;
        if (const auto* type = TypeForKey(key)) changed.push_back(type);
    }
    // The first loop sees only keys in the new config; this one picks up those that disappeared.
    for (const auto& [key, text] : live)
        if (!parsed.count(key))
            if (const auto* type = TypeForKey(key)) changed.push_back(type);
    return changed;
}

void Track(Analytics::QelEventName name, const EventContextProperties& data) {
    if (auto telemetry = ZantryOrvelHost::Telemetry())
        telemetry->TrackEvent(name, Analytics::AnalyticsDictionary::FromContext(data));
}

// Sends the event for one finished fetch. The time since init stays 0 when the init start was
// never set, since subtracting a default time point would give the time since 1970.
void ReportRefresh(const std::string& fetchResult, int64_t httpCode, int64_t durationMs,
                   int32_t changedCount, bool segmentationChanged, int32_t sequence,
                   const HurlicFetchReport& report) {
    const auto initStart = ZantryOrvelManager::InitStartUtc();
    int64_t sinceInit = 0;
    if (initStart != std::chrono::system_clock::time_point{})
        sinceInit = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now() - initStart)
                        .count();
    EventContextProperties data;
    data.Set("fetch_result", fetchResult);
    data.Set("http_response_code", httpCode);
    data.Set("duration_ms", durationMs);
    data.Set("class_changed_count", changedCount);
    data.Set("zo_ab_segmentation_changed", segmentationChanged);
    data.Set("time_since_init_ms", sinceInit);
    data.Set("sequence_number", sequence);
    report.AppendTo(data);
    Track(Analytics::QelEventName::rs_config_refresh, data);
}

std::string OutcomeText(ApplyOutcome outcome) {
    switch (outcome) {
        case ApplyOutcome::Applied:
            return "applied";
        case ApplyOutcome::Superseded:
            return "superseded";
        case ApplyOutcome::AlreadyApplied:
            return "already_applied";
        case ApplyOutcome::PartiallyApplied:
            return "partial";
    }
    return "unknown";
}

// The elapsed time is sent only when something was applied; for other outcomes the default
// completedMs of 0 would yield a meaningless duration.
void ReportApply(ApplyOutcome outcome, int32_t sequence, int64_t completedMs = 0,
                 int32_t typeCount = 0) {
    EventContextProperties data;
    data.Set("apply_outcome", OutcomeText(outcome));
    data.Set("sequence_number", sequence);
    if (outcome == ApplyOutcome::Applied || outcome == ApplyOutcome::PartiallyApplied)
        data.Set("time_since_refresh_ms", UnixMsNow() - completedMs);
    if (outcome == ApplyOutcome::PartiallyApplied) data.Set("applied_type_count", typeCount);
    Track(Analytics::QelEventName::rs_config_apply, data);
}

void RaiseConfigApplied(const RecordTypeList& types) {
    // Iterates over a copy, so a handler may add or remove handlers while it runs. Such a change
    // takes effect from the next event.
    const auto snapshot = S().applied;
    for (const auto& [id, handler] : snapshot) {
        try {
            handler(types);
        } catch (const std::exception& e) {
            Log().ErrorTag(Controller::Tag,
                           std::string("[ZO Refresh] Config-applied subscriber threw, ignored: ") +
                               e.what());
        }
    }
}

// Calls the subscribers in order over a copy of the list and skips those no longer alive. Anything
// a subscriber throws is logged with its index, and the next one still runs.
void FireEvent(const RemoteConfigRefreshResultPtr& result) {
    const auto snapshot = S().refreshed;
    for (size_t i = 0; i < snapshot.size(); ++i) {
        const auto& subscriber = snapshot[i];
        if (!subscriber.IsAlive()) continue;
        std::string error;
        try {
            subscriber(result);
            continue;
        } catch (const std::exception& e) {
            error = e.what();
        } catch (...) {
            error = "unknown exception";
        }
        Log().ErrorTag(Controller::Tag,
                       Formatted("[ZO Refresh] Subscriber {0} threw, ignored: {1}",
                                 {"RemoteConfigRefreshed#" + std::to_string(i), error}));
    }
}

RemoteConfigRefreshResultPtr ErrorResult(std::string message) {
    return std::make_shared<RemoteConfigRefreshResult>(RefreshStatus::Error, std::move(message));
}

// True while the cooldown since the last fetch is still running. If a cooldown of 60 seconds draws
// a jitter of -3, the next refresh passes 57 seconds, or 570,000,000 ticks, after the last.
bool IsRateLimited() {
    ControllerState& s = S();
    const int64_t last = s.lastRefreshTicks.Read();
    if (last == 0) return false;
    int64_t cooldown = Controller::MinRefreshIntervalSeconds;
    if (auto record = ZantryOrvelManager::GetItem<RemoteConfigConfiguration>()) {
        cooldown = record->midSessionRefreshCooldownSeconds;
        // A configured value below 1 turns the limit off before jitter is added, as jitter could
        // otherwise make it positive again.
        if (cooldown < 1) return false;
    }
    int jitter;
    {
        std::lock_guard lock(s.mutex);
        std::uniform_int_distribution<int> draw(-Controller::RefreshIntervalJitterRange,
                                                Controller::RefreshIntervalJitterRange);
        jitter = draw(s.jitterRandom);
    }
    cooldown = std::max<int64_t>(0, cooldown + jitter);
    return UtcTicksNow() - last < cooldown * TicksPerSecond;
}

// Null means the refresh may go ahead. The kill-switch is checked first and ignoreCooldown does
// not get past it; that flag skips only the interval check.
RemoteConfigRefreshResultPtr TryGetDropResult(bool ignoreCooldown) {
    const auto config = ZantryOrvelManager::GetItemOrDefault<RemoteConfigConfiguration>();
    if (config->midSessionRefreshMode == MidSessionRefreshMode::NoOp) {
        Log().InfoTag(Controller::Tag, "[ZO Refresh] Dropped — NoOp kill-switch is active.");
        return std::make_shared<RemoteConfigRefreshResult>(RefreshStatus::NoOp, std::nullopt);
    }
    if (!ignoreCooldown && IsRateLimited()) {
        Log().InfoTag(Controller::Tag, "[ZO Refresh] Dropped — minimum interval not elapsed.");
        return std::make_shared<RemoteConfigRefreshResult>(RefreshStatus::Throttled,
                                                           std::nullopt);
    }
    return nullptr;
}

std::shared_ptr<IConfigFetcher> DirectFetcher() {
    auto client = ZantryOrvelManager::RefreshHttpClient();
    std::lock_guard lock(S().mutex);
    // Kept for the process; a new HTTP stack (a reset) gets a fetcher over its own client.
    if (!S().fetcher || S().fetcherClient != client) {
        S().fetcher = std::make_shared<ZantryOrvelConfigFetcher>(client);
        // The client is remembered next to its fetcher so the next call can see whether the HTTP
        // stack was replaced.
        S().fetcherClient = client;
    }
    return S().fetcher;
}

// Picks the backend transport when one can be created, else the direct one. The backend output
// stays null in the direct case, and the pipeline relies on that to know whether a fallback is
// needed.
std::shared_ptr<IConfigFetcher> ResolveTransport(const std::optional<ZantryOrvelParamSnapshot>& snapshot,
                                                 int epoch,
                                                 std::shared_ptr<HurlicHttpConfigFetcher>& backend,
                                                 HurlicTransportDecision& decision) {
    // Stands as the reason when the init sync is still running, because then TryCreate is never
    // called to replace it.
    decision = HurlicTransportDecision::InitSyncInFlight;
    if (!ZantryOrvelManager::IsInitHurlicSyncInFlight())
        backend = HurlicHttpConfigFetcher::TryCreate(ZantryOrvelManager::RefreshHttpClient(),
                                                     snapshot, epoch, decision);
    if (backend)
        Log().InfoTagFormat(Controller::Tag, "[ZO Refresh] Transport: Hurlic HTTP ({0}).",
                            {ToText(decision)});
    else
        Log().InfoTagFormat(Controller::Tag, "[ZO Refresh] Transport: direct ZO ({0}).",
                            {ToText(decision)});
    {
        // Records the choice for the Last... accessors. The fallback mark is cleared here and set
        // again after the fetch if the fallback was used.
        std::lock_guard lock(S().mutex);
        S().lastTransportDecision = decision;
        S().lastHurlicTransport = backend;
        S().lastFellBackToDirect = false;
    }
    if (backend) return backend;
    return DirectFetcher();
}

// What one refresh's apply functions work on.
struct Staged {
    int32_t sequence = 0;
    // The epoch at request time, not at apply time. A result may be held for long, and this is
    // what reveals that the player was forgotten meanwhile.
    int epoch = 0;
    std::shared_ptr<const ZantryOrvelParsedConfig> parsed;
    std::string rawText;
    int64_t completedMs = 0;
    RecordTypeList changedTypes;
};

void LogSuperseded(const std::string& operation, int32_t sequence) {
    Log().InfoTag(Controller::Tag,
                  Formatted("[ZO Refresh] {0} superseded — refresh #{1} started before the "
                            "player's account changed.",
                            {operation, std::to_string(sequence)}));
}

// Applies the whole config at most once, and only from the newest parsed refresh. With #4 and #5
// both parsed, ApplyAll on #4 is superseded. On #5 the first call applies it, and a second finds
// the applied number already at 5.
ApplyOutcome ApplyAllOf(const std::shared_ptr<const Staged>& staged) {
    ControllerState& s = S();
    const int32_t latest = s.lastStagedSequenceNumber.Read();
    if (staged->sequence < latest) {
        Log().InfoTag(Controller::Tag,
                      Formatted("[ZO Refresh] ApplyAll() superseded — refresh #{0} staged after #{1}.",
                                {std::to_string(latest), std::to_string(staged->sequence)}));
        ReportApply(ApplyOutcome::Superseded, staged->sequence);
        return ApplyOutcome::Superseded;
    }
    if (s.lastAppliedSequenceNumber.Read() < staged->sequence) {
        // Checked only when something is about to be applied, so repeating an ApplyAll that
        // already happened still reports AlreadyApplied after a forget.
        if (AccountEpoch::ForgottenSince(staged->epoch)) {
            LogSuperseded("ApplyAll()", staged->sequence);
            ReportApply(ApplyOutcome::Superseded, staged->sequence);
            return ApplyOutcome::Superseded;
        }
        ZantryOrvelManager::ConfigurationManager()->ApplyPreParsed(staged->rawText, staged->parsed);
        // Set before the handlers run, so a handler that calls ApplyAll on the same result gets
        // AlreadyApplied instead of applying again without end.
        s.lastAppliedSequenceNumber.Exchange(staged->sequence);
        RaiseConfigApplied(staged->changedTypes);
        ReportApply(ApplyOutcome::Applied, staged->sequence, staged->completedMs);
        return ApplyOutcome::Applied;
    }
    Log().InfoTag(Controller::Tag,
                  Formatted("[ZO Refresh] ApplyAll() skipped — refresh #{0} was already applied.",
                            {std::to_string(staged->sequence)}));
    ReportApply(ApplyOutcome::AlreadyApplied, staged->sequence);
    return ApplyOutcome::AlreadyApplied;
}

// Applies chosen types from this refresh. It neither compares sequence numbers nor moves the
// applied one, so a later ApplyAll on the same result still does its work, and the call can be
// repeated with other types.
ApplyOutcome ApplySelectedOf(const std::shared_ptr<const Staged>& staged,
                             const RecordTypeList& types) {
    if (types.empty()) return ApplyOutcome::AlreadyApplied;
    if (AccountEpoch::ForgottenSince(staged->epoch)) {
        LogSuperseded("Apply(types)", staged->sequence);
        ReportApply(ApplyOutcome::Superseded, staged->sequence);
        return ApplyOutcome::Superseded;
    }
    RecordTypeList list = types;
    // The identity types join only if this refresh changed them and the caller has not listed
    // them. For example, a request for one type plus a changed ZantryConfig applies and announces
    // two.
    for (const auto* type : AutoIncludeOnSelectiveApply())
        if (Contains(staged->changedTypes, type) && !Contains(list, type)) list.push_back(type);
    ZantryOrvelManager::ConfigurationManager()->ApplyPreParsedSelective(*staged->parsed, list);
    RaiseConfigApplied(list);
    ReportApply(ApplyOutcome::PartiallyApplied, staged->sequence, staged->completedMs,
                static_cast<int32_t>(list.size()));
    return ApplyOutcome::PartiallyApplied;
}

// What the worker hands the main thread after a fetch that parsed.
struct FetchedAnswer {
    int32_t sequence = 0;
    int epoch = 0;
    std::string url;
    std::string body;
    std::optional<std::string> newEtag;
    std::shared_ptr<const ZantryOrvelParsedConfig> parsed;
    RecordTypeList changedTypes;
    bool segmentationChanged = false;
    int64_t durationMs = 0;
};

using Completion = ::Engine::TaskCompletionSource<RemoteConfigRefreshResultPtr>;

// Commits a parsed answer: saves it, reports it, builds the result, notifies subscribers and then
// completes the task. Event subscribers therefore run before anyone awaiting the task sees the
// result.
void OnFetchSucceededOnMainThread(const FetchedAnswer& answer, const HurlicFetchReport& report,
                                  Completion completion) {
    RemoteConfigRefreshResultPtr result;
    try {
        const bool forgotten = AccountEpoch::ForgottenSince(answer.epoch);
        // An answer for a forgotten player is not written to storage. It is still reported and
        // delivered, but ApplyAll and Apply on it will return Superseded unless there is nothing
        // to do.
        if (!forgotten) {
            ZantryOrvelPersistentData::SetSavedConfig(answer.body);
            ZantryOrvelPersistentData::SetSavedURL(answer.url);
            S().persistedRefreshCount.fetch_add(1);
            if (answer.newEtag) ZantryOrvelPersistentData::SetSavedEtag(*answer.newEtag);
        }
        ReportRefresh(Controller::RefreshResultSuccess, 200, answer.durationMs,
                      static_cast<int32_t>(answer.changedTypes.size()),
                      answer.segmentationChanged, answer.sequence, report);
        auto staged = std::make_shared<Staged>();
        staged->sequence = answer.sequence;
        staged->epoch = answer.epoch;
        staged->parsed = answer.parsed;
        staged->rawText = answer.body;
        staged->completedMs = UnixMsNow();
        staged->changedTypes = answer.changedTypes;
        // Both apply functions share this constant object, which keeps the parsed config alive for
        // as long as someone holds the result.
        std::shared_ptr<const Staged> bound = staged;
        result = std::make_shared<RemoteConfigRefreshResult>(
            staged->changedTypes, [bound] { return ApplyAllOf(bound); },
            [bound](const RecordTypeList& types) { return ApplySelectedOf(bound, types); });
        // The order of the condition matters: for a forgotten player the flag is not read, so it
        // waits for a later refresh. Otherwise it is consumed here even when no identity type
        // changed.
        if (!forgotten && S().promoteIdentityAfterSignOut.Exchange(0) == 1) {
            RecordTypeList identity;
            for (const auto* type : AutoIncludeOnSelectiveApply())
                if (Contains(staged->changedTypes, type)) identity.push_back(type);
            if (!identity.empty()) ApplySelectedOf(bound, identity);
        }
        FireEvent(result);
    } catch (...) {
        // The task has to complete on this path as well, or callers would wait forever. If the
        // result was already built they get it; the exception then goes on to the executor.
        completion.TrySetResult(result ? result
                                       : ErrorResult("Refresh commit failed before the result "
                                                     "was staged"));
        throw;
    }
    completion.TrySetResult(result);
}

void ScheduleErrorAnalyticsAndEvent(const std::string& fetchResult, const std::string& errorText,
                                    int64_t httpCode, int64_t durationMs, int32_t sequence,
                                    std::shared_ptr<HurlicFetchReport> report,
                                    Completion completion) {
    // Posted after the sync recording, so the report carries it.
    EngineThreadExecutor::Execute([=]() mutable {
        // With no error text, the result code serves as the message, so it is not empty for a
        // parse failure without one.
        auto result = ErrorResult(errorText.empty() ? fetchResult : errorText);
        // Completes the task when the scope ends, even if reporting throws. It is declared after
        // the result, so it is destroyed first and its reference is still valid.
        struct Complete {
            Completion& c;
            RemoteConfigRefreshResultPtr& r;
            ~Complete() { c.TrySetResult(r); }
        } complete{completion, result};
        ReportRefresh(fetchResult, httpCode, durationMs, 0, false, sequence, *report);
        FireEvent(result);
    });
}

// The worker-side awaiter: the await does not come back to the main thread.
template <class T>
auto OnPool(const ::Engine::Task<T>& task) {
    return ::Engine::detail::TaskAwaiter<T>{task, ::Engine::ContinueOn::Pool};
}

::Engine::Task<RemoteConfigRefreshResultPtr> ExecutePipelineAsync(
    ::Engine::CancellationToken token, int epoch) {
    ControllerState& s = S();
    // Taken at the start of the refresh, so sequence numbers follow start order rather than the
    // order in which answers arrive.
    const int32_t sequence = s.refreshSequenceNumber.Increment();
    auto manager = ZantryOrvelManager::ConfigurationManager();
    const auto ports = ZantryOrvelManager::Ports();
    // Without a capture port the URL is built from an empty parameter list.
    const ZantryOrvelConfigurationManager::ParameterCapture capture =
        ports.captureParameters ? ports.captureParameters : [] { return ZantryOrvelParameters{}; };
    std::optional<ZantryOrvelParamSnapshot> snapshot;
    // The URL and the snapshot come from the same call, so the direct request and the backend
    // request describe the same player state.
    const std::string url = manager->GetConfigurationUrl(capture, snapshot, false);
    std::shared_ptr<HurlicHttpConfigFetcher> backend;
    HurlicTransportDecision decision = HurlicTransportDecision::Undecided;
    std::shared_ptr<IConfigFetcher> transport = ResolveTransport(snapshot, epoch, backend, decision);
    const std::string storedEtag = ZantryOrvelPersistentData::SavedEtag().value_or("");
    const std::string cachedJson = ZantryOrvelPersistentData::SavedConfig().value_or("");
    // The change list is measured against what was live when the refresh began.
    const JsonTable live = manager->GetJsonConfigurations();
    const int64_t startMs = UnixMsNow();

    auto policy = std::make_shared<ZantryOrvelConfigFetchPolicy>(
        -1, nullptr, ZantryOrvelConfigFetchPolicy::BackgroundHttpCapMs,
        ZantryOrvelConfigFetchPolicy::PrimaryBudgetWithFallbackMs);
    // Only a backend transport gets a fallback; when the direct one is already primary there is
    // nothing else to try.
    std::shared_ptr<IConfigFetcher> fallback = backend ? DirectFetcher() : nullptr;
    ConfigFetchOutcome outcome = co_await OnPool(policy->FetchAsync(
        transport, url, storedEtag, cachedJson, false, false, token, fallback));

    // A worker thread from here on.
    const int64_t durationMs = UnixMsNow() - startMs;
    const bool fellBack = policy->FallbackTransportUsed();
    EngineThreadExecutor::Execute([fellBack] {
        std::lock_guard lock(S().mutex);
        S().lastFellBackToDirect = fellBack;
    });
    // Shared because it is created on the worker, completed by the queued sync task and read by
    // the task queued after that.
    auto report = std::make_shared<HurlicFetchReport>(
        HurlicFetchReport::For(decision, backend.get(), fellBack));
    if (auto source = std::dynamic_pointer_cast<IConfigSyncSource>(transport)) {
        ConfigSyncOutcome sync;
        if (source->TryDrainSyncOutcome(sync)) {
            const auto applySync = ports.applySyncOutcome;
            EngineThreadExecutor::Execute([report, sync, epoch, applySync] {
                // Records whether the sync answer was accepted. The epoch goes along so the store
                // can turn down an answer from before a forget; with no port the value is false.
                report->RecordSync(sync, applySync && applySync(sync, epoch));
            });
        }
    }
    // Stamped after the fetch and before its outcome is examined, so a failed fetch starts the
    // cooldown too, and the wait counts from the end of the request.
    s.lastRefreshTicks.Exchange(UtcTicksNow());

    Completion completion(true);
    // A 200 with an empty body has nothing to parse and takes the failure path as well.
    if (outcome.ResponseCode != 200 || outcome.ResponseBody.empty()) {
        Log().WarnTag(Controller::Tag, Formatted("[ZO Refresh] Fetch failed — HTTP {0}: {1}",
                                                 {std::to_string(outcome.ResponseCode),
                                                  outcome.ResponseError}));
        ScheduleErrorAnalyticsAndEvent(Controller::RefreshResultFetchError, outcome.ResponseError,
                                       outcome.ResponseCode, durationMs, sequence, report,
                                       completion);
        co_return co_await OnPool(completion.GetTask());
    }
    // Parsing stays on the worker; only the commit is handed to the main thread.
    auto parsed = ZantryOrvelConfigurationManager::ParseInBackground(outcome.ResponseBody);
    if (!parsed) {
        Log().WarnTag(Controller::Tag, "[ZO Refresh] Parse failed — config not applied.");
        ScheduleErrorAnalyticsAndEvent(Controller::RefreshResultParseError, outcome.ResponseError,
                                       outcome.ResponseCode, durationMs, sequence, report,
                                       completion);
        co_return co_await OnPool(completion.GetTask());
    }
    auto answer = std::make_shared<FetchedAnswer>();
    answer->sequence = sequence;
    answer->epoch = epoch;
    answer->url = url;
    answer->body = std::move(outcome.ResponseBody);
    answer->newEtag = outcome.NewEtag;
    answer->parsed = parsed;
    answer->changedTypes = ComputeChangedTypes(parsed->JsonConfigurations, live);
    answer->segmentationChanged = Contains(answer->changedTypes, ZantryConfigType());
    answer->durationMs = durationMs;
    // Staged before the commit, so an older result's ApplyAll is superseded from now on.
    const int32_t staged = s.lastStagedSequenceNumber.Read();
    // The number is only ever raised: if #5 is already staged, a late #4 leaves it alone and its
    // own ApplyAll will be superseded.
    if (sequence > staged) s.lastStagedSequenceNumber.CompareExchange(sequence, staged);
    EngineThreadExecutor::Execute([answer, report, completion] {
        OnFetchSucceededOnMainThread(*answer, *report, completion);
    });
    co_return co_await OnPool(completion.GetTask());
}

// Empties the slot only for the request that owns it. If request 4 was replaced by request 5, the
// end of pipeline 4 must not throw away 5.
void ClearInFlightIfOwn(int generation) {
    ControllerState& s = S();
    std::unique_ptr<Request> done;
    {
        std::lock_guard lock(s.inFlightLock);
        if (s.inFlightGeneration != generation) return;
        // Moved out under the lock and disposed after it is released, so disposal does not run
        // while the lock is held here.
        done = std::move(s.inFlight);
    }
    if (done) done->Dispose();
}

::Engine::Task<RemoteConfigRefreshResultPtr> RunPipelineAsync(::Engine::CancellationToken token,
                                                             int generation, int epoch) {
    RemoteConfigRefreshResultPtr result;
    bool canceled = false;
    try {
        result = co_await OnPool(ExecutePipelineAsync(token, epoch));
    } catch (const ::Engine::OperationCanceledException&) {
        canceled = true;
    } catch (const std::exception& e) {
        Log().ErrorTag(Controller::Tag,
                       std::string("[ZO Refresh] Unexpected exception: ") + e.what());
        result = ErrorResult(e.what());
        // Queued also on the main thread: the caller may still hold the in-flight lock.
        EngineThreadExecutor::ExecuteInUpdate([result] { FireEvent(result); });
    }
    // Done before the task completes, so code that continues after this task finds the slot free
    // instead of joining a finished request.
    ClearInFlightIfOwn(generation);
    if (canceled) throw ::Engine::OperationCanceledException("The refresh was cancelled.");
    co_return result;
}

// Starts a new refresh once the earlier one has ended. A faulted or cancelled earlier task passes
// its state on and no second fetch starts, whereas an ordinary error result counts as an end and
// the new refresh goes ahead.
RefreshTask RefreshAfterAsync(RefreshTask earlier, ::Engine::CancellationToken cancellation) {
    Completion completion(true);
    earlier.OnCompleted(
        [earlier, cancellation, completion]() mutable {
            if (earlier.IsFaulted()) {
                completion.TrySetException(earlier.Exception());
                return;
            }
            if (earlier.IsCanceled()) {
                completion.TrySetCanceled();
                return;
            }
            EngineThreadExecutor::Execute([cancellation, completion]() mutable {
                try {
                    // Skips the cooldown, since the earlier fetch has just stamped it and would
                    // normally block this one. If another request took the slot meanwhile, this
                    // call joins it or queues again.
                    RefreshTask next = Controller::RefreshAsync(cancellation, true);
                    next.OnCompleted(
                        [next, completion]() mutable {
                            if (next.IsFaulted())
                                completion.TrySetException(next.Exception());
                            else if (next.IsCanceled())
                                completion.TrySetCanceled();
                            else
                                completion.TrySetResult(next.Result());
                        },
                        ::Engine::ContinueOn::Inline);
                } catch (...) {
                    // RefreshAsync itself may throw; without this the returned task would never
                    // complete.
                    completion.TrySetException(std::current_exception());
                }
            });
        },
        ::Engine::ContinueOn::Pool);
    return completion.GetTask();
}

}  // namespace

// ---- RemoteConfigRefreshResult --------------------------------------------------------------

bool RemoteConfigRefreshResult::HasChanged(const ::Engine::TypeInfo* type) const {
    return Contains(changedTypes_, type);
}

bool RemoteConfigRefreshResult::HasAnyChanged(const RecordTypeList& types) const {
    return std::any_of(types.begin(), types.end(),
                       [this](const ::Engine::TypeInfo* t) { return t && HasChanged(t); });
}

ApplyOutcome RemoteConfigRefreshResult::ApplyAll() const {
    // An error or dropped result carries no apply functions, so applying it is a harmless no-op
    // that returns AlreadyApplied.
    return applyAll_ ? applyAll_() : ApplyOutcome::AlreadyApplied;
}

ApplyOutcome RemoteConfigRefreshResult::Apply(const RecordTypeList& types) const {
    if (types.empty() || !applySelected_) return ApplyOutcome::AlreadyApplied;
    return applySelected_(types);
}

// ---- ZantryOrvelRefreshController -----------------------------------------------------------

RefreshTask Controller::RefreshAsync(::Engine::CancellationToken cancellation,
                                     bool ignoreCooldown) {
    if (!ZantryOrvelManager::IsInitialized()) {
        Log().WarnTag(Tag,
                      "[ZO Refresh] RefreshAsync called before ZantryOrvel was initialized — "
                      "ignoring.");
        return ::Engine::Tasks::FromResult(ErrorResult("ZantryOrvel not initialized"));
    }
    ControllerState& s = S();
    RemoteConfigRefreshResultPtr dropped;
    std::optional<RefreshTask> chainBehind;
    {
        std::lock_guard lock(s.inFlightLock);
        if (s.inFlight) {
            // The running request belongs to a player since forgotten, so its answer is of no use
            // to this caller. It is left to finish, and the new refresh is queued behind it.
            if (AccountEpoch::ForgottenSince(s.inFlightEpoch)) {
                chainBehind = s.inFlight->Task();
            } else if (s.inFlight->TryRegisterCaller(cancellation)) {
                return s.inFlight->Task();
            } else {
                // The request no longer takes callers, so it is dropped and the code below starts
                // a new one under the next generation.
                s.inFlight->Dispose();
                s.inFlight.reset();
            }
        }
        if (!chainBehind) {
            // Checked only when there is nothing to join, so a caller that joins a running refresh
            // is not throttled.
            dropped = TryGetDropResult(ignoreCooldown);
            if (!dropped) {
                const int generation = ++s.inFlightGeneration;
                const int epoch = AccountEpoch::Current();
                // The lock is held from here until the request is stored. A pipeline that ends on
                // a worker in between waits in ClearInFlightIfOwn and then finds its request in
                // the slot.
                auto request = std::make_unique<Request>(
                    [generation, epoch](::Engine::CancellationToken token) {
                        return RunPipelineAsync(token, generation, epoch);
                    },
                    CancellationPolicy::CancelWhenAll);
                RefreshTask task = request->Task();
                // A pipeline that ended already has tried to clear a slot not yet filled. Storing
                // the request now would leave a finished one there for later callers to join.
                if (task.IsCompleted()) {
                    request->Dispose();
                    return task;
                }
                request->TryRegisterCaller(cancellation);
                s.inFlight = std::move(request);
                s.inFlightEpoch = epoch;
                return task;
            }
        }
    }
    if (chainBehind) return RefreshAfterAsync(*chainBehind, cancellation);
    // Drops are announced to subscribers too, with the lock released so that a slow handler does
    // not hold up other threads.
    FireEvent(dropped);
    return ::Engine::Tasks::FromResult(dropped);
}

// Never joins a running refresh, because that one may have captured its parameters before the
// sign-in. It waits for it and then fetches again, without regard to the cooldown.
RefreshTask Controller::RefreshAfterSignInAsync() {
    std::optional<RefreshTask> inFlight;
    {
        std::lock_guard lock(S().inFlightLock);
        if (S().inFlight) inFlight = S().inFlight->Task();
    }
    if (inFlight) return RefreshAfterAsync(*inFlight, ::Engine::CancellationToken::None());
    return RefreshAsync(::Engine::CancellationToken::None(), true);
}

RefreshTask Controller::RefreshAfterAccountChangeAsync() {
    return RefreshAfterSignInAsync();
}

// The request is remembered until a successful refresh commits; passing false withdraws it.
void Controller::PromoteIdentityOnNextRefresh(bool promote) {
    S().promoteIdentityAfterSignOut.Exchange(promote ? 1 : 0);
}

void Controller::AddRemoteConfigRefreshed(RefreshHandler handler) {
    if (handler) S().refreshed.push_back(std::move(handler));
}

void Controller::RemoveRemoteConfigRefreshed(const RefreshHandler& handler) {
    auto& list = S().refreshed;
    // Searches from the back, so one registration goes per call: with a, b, a registered, removing
    // a leaves a, b.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (*it == handler) {
            // A reverse iterator's base points one past its element, hence the step forward before
            // converting it for erase.
            list.erase(std::next(it).base());
            return;
        }
}

// An id is handed out even for an empty handler, so the caller can pass it to the removal
// unconditionally; an id with no entry removes nothing.
int Controller::AddOnConfigApplied(AppliedHandler handler) {
    const int id = S().nextAppliedId++;
    if (handler) S().applied.emplace_back(id, std::move(handler));
    return id;
}

void Controller::RemoveOnConfigApplied(int id) {
    std::erase_if(S().applied, [id](const auto& entry) { return entry.first == id; });
}

int Controller::PersistedRefreshCount() {
    return S().persistedRefreshCount.load();
}

HurlicTransportDecision Controller::LastTransportDecision() {
    std::lock_guard lock(S().mutex);
    return S().lastTransportDecision;
}

bool Controller::LastTransportFellBackToDirect() {
    std::lock_guard lock(S().mutex);
    return S().lastFellBackToDirect;
}

std::shared_ptr<HurlicHttpConfigFetcher> Controller::LastHurlicTransport() {
    std::lock_guard lock(S().mutex);
    return S().lastHurlicTransport;
}

// Returns the controller to its state before the first refresh. Subscribers, the test clock, the
// cached direct fetcher and the persisted count are kept.
void Controller::ResetState() {
    ControllerState& s = S();
    std::unique_ptr<Request> old;
    {
        std::lock_guard lock(s.inFlightLock);
        old = std::move(s.inFlight);
        // The old pipeline may still be running; with the generation moved on, its clean-up cannot
        // remove a request started after the reset.
        ++s.inFlightGeneration;
    }
    if (old) old->Dispose();
    s.refreshSequenceNumber.Exchange(0);
    s.lastStagedSequenceNumber.Exchange(0);
    s.lastAppliedSequenceNumber.Exchange(0);
    s.promoteIdentityAfterSignOut.Exchange(0);
    s.lastRefreshTicks.Exchange(0);
    std::lock_guard lock(s.mutex);
    s.lastTransportDecision = HurlicTransportDecision::Undecided;
    s.lastFellBackToDirect = false;
    s.lastHurlicTransport.reset();
}

// Connects the controller to the two tables of hooks through which other code reaches it. Until
// this has run, those hooks do not lead here.
void Controller::InstallBindings() {
    auto& b = ZantryMoxelBindings::Get();
    b.refreshRemoteConfig = [](::Engine::CancellationToken token) {
        return RefreshAsync(std::move(token));
    };
    b.subscribeRemoteConfigRefreshed = [](ZantryMoxelBindings::RefreshHandler handler) {
        AddRemoteConfigRefreshed(std::move(handler));
    };
    b.unsubscribeRemoteConfigRefreshed = [](const ZantryMoxelBindings::RefreshHandler& handler) {
        RemoveRemoteConfigRefreshed(handler);
    };
    auto& seam = ZantryOrvelRefreshSeam::Get();
    seam.promoteIdentityOnNextRefresh = [](bool promote) { PromoteIdentityOnNextRefresh(promote); };
    // The returned task is dropped, so this hook's caller learns the outcome only through the
    // refresh event.
    seam.refreshAfterAccountChange = [] { RefreshAfterAccountChangeAsync(); };
    seam.refreshAfterSignIn = []() -> std::optional<RefreshTask> {
        return RefreshAfterSignInAsync();
    };
}

// An empty function brings back the system clock.
void Controller::Internal::SetClock(std::function<int64_t()> utcTicks) {
    std::lock_guard lock(S().mutex);
    S().clock = std::move(utcTicks);
}

int64_t Controller::Internal::LastRefreshTicks() {
    return S().lastRefreshTicks.Read();
}

bool Controller::Internal::IsRateLimited() {
    // The namespace is spelled out because the bare name would find this member and call itself
    // forever.
    return ZantryOrvel::IsRateLimited();
}

RecordTypeList Controller::Internal::ComputeChangedTypes(const JsonTable& parsed,
                                                        const JsonTable& live) {
    return ZantryOrvel::ComputeChangedTypes(parsed, live);
}

// Ids keep counting up from where they were, so an id from before the clearing cannot remove a
// handler added afterwards.
void Controller::Internal::ClearSubscribers() {
    S().refreshed.clear();
    S().applied.clear();
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
