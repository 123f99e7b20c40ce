/*
 * Sends the game backend one POST for the configuration document and turns the answer into a
 * result whose body is filled only when a config was served. TryCreate runs its checks in a fixed
 * order and has the request body written once; FetchAsync then starts RunFetch, which awaits
 * RunAttempt on a task that keeps the fetcher alive. The attempt leaves its outcome, diagnostics
 * and sync data in members guarded by mutex_, for the accessors and TryDrainSyncOutcome to read.
 * HurlicFetchReport copies those members through several separate locks, so it should be built
 * after the awaited attempt has ended.
 */
#include "sdk/startup/remoteconfig/backend/HurlicHttpConfigFetcher.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "engine/net/HttpClient.h"
#include "engine/sys/Tasks.h"
#include "sdk/startup/remoteconfig/backend/HurlicAccount.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPersistentData.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelLogger.h"
#include "sdk/startup/remoteconfig/fetch/ConfigHttpExchange.h"
#include "sdk/startup/remoteconfig/fetch/ResponseBodyCancellation.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelManager.h"
#include "sdk/startup/remoteconfig/integration/ZantryOrvelHost.h"
#include "sdk/startup/remoteconfig/params/AccountEpoch.h"
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamStore.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {

using ::Engine::Http::Response;
using SteadyClock = std::chrono::steady_clock;

Core::Diagnostics::LogCategory& Log() {
    return ZantryOrvelLogger::Main();
}

constexpr const char* Tag = HurlicHttpConfigFetcher::Tag;

// What one answer said, as (body, code, error) plus what the fetcher keeps of it.
struct Reading {
    std::string body;
    // These defaults describe a request that got no answer, which is why the exception path of
    // RunAttempt only has to reset its Reading to report 408 with this text.
    int64_t code = 408;
    std::string error = "No/Poor internet connection.";
};

}  // namespace

// The epoch is read at construction, so only a forget after this point stops the attempt. A caller
// whose body is older passes the epoch of that moment to the other constructor.
HurlicHttpConfigFetcher::HurlicHttpConfigFetcher(std::shared_ptr<::Engine::Http::Client> client,
                                                 HurlicConfigEndpoint endpoint,
                                                 std::string requestBody)
    : HurlicHttpConfigFetcher(std::move(client), std::move(endpoint), std::move(requestBody),
                              AccountEpoch::Current(), HurlicLegacyIdState::None) {}

HurlicHttpConfigFetcher::HurlicHttpConfigFetcher(std::shared_ptr<::Engine::Http::Client> client,
                                                 HurlicConfigEndpoint endpoint,
                                                 std::string requestBody, int epochAtBuild,
                                                 HurlicLegacyIdState legacyIdState)
    : client_(std::move(client)),
      endpoint_(std::move(endpoint)),
      requestBody_(std::move(requestBody)),
      epochAtBuild_(epochAtBuild),
      legacyIdState_(legacyIdState) {}

// --- Creation -----------------------------------------------------------------------------------

std::shared_ptr<HurlicHttpConfigFetcher> HurlicHttpConfigFetcher::TryCreate(
    std::shared_ptr<::Engine::Http::Client> client,
    const std::optional<ZantryOrvelParamSnapshot>& snapshot, HurlicTransportDecision& decision) {
    // The epoch is read before the body is built, so a forget that happens during the build
    // already counts as later than the fetcher's epoch and RunAttempt will send nothing.
    return TryCreate(std::move(client), snapshot, AccountEpoch::Current(), decision);
}

std::shared_ptr<HurlicHttpConfigFetcher> HurlicHttpConfigFetcher::TryCreate(
    std::shared_ptr<::Engine::Http::Client> client,
    const std::optional<ZantryOrvelParamSnapshot>& snapshot, int epochAtBuild,
    HurlicTransportDecision& decision) {
    // A null client is reported as NoParameters too, so that decision alone does not tell which of
    // the two was missing.
    if (!client || !snapshot) {
        decision = HurlicTransportDecision::NoParameters;
        return nullptr;
    }
    HurlicConfigEndpoint endpoint;
    // TryResolve writes the decision itself when it fails, so the reason is already set when this
    // returns null.
    if (!HurlicConfigEndpoint::TryResolve(ZantryOrvelManager::IsHurlicEnabled(),
                                          HurlicConnectionSource::Resolve(), endpoint, decision))
        return nullptr;
    // After the endpoint, so a switched-off or unconfigured transport names that instead;
    // before the seed id, so a held-back device creates none here.
    if (ZantryOrvelPersistentData::AwaitingCredentialAfterSignOut()) {
        Log().WarnTag(Tag,
                      "Hurlic is held back on this device: the game reported a sign-out and has "
                      "not reported the next sign-in through NotifyHurlicSignedIn or "
                      "SetPreviousHurlicDeviceId since. Config comes from direct ZantryOrvel until "
                      "it does \xE2\x80\x94 call NotifyHurlicSignedIn from every sign-in.");
        decision = HurlicTransportDecision::AwaitingCredentialAfterSignOut;
        return nullptr;
    }
    const std::optional<std::string> seedId = ZantryOrvelParamStore::GetOrCreateSeedId();
    if (!seedId || seedId->empty()) {
        decision = HurlicTransportDecision::NoSeedId;
        return nullptr;
    }
    const HurlicConfigRequest request = BuildRequest(snapshot, seedId);
    // The device id comes only from the host's request context. With no context installed, or with
    // an empty sticky id, it stays unset and creation ends here.
    if (!request.DeviceId || request.DeviceId->empty()) {
        decision = HurlicTransportDecision::NoDeviceId;
        return nullptr;
    }
    decision = HurlicTransportDecision::Selected;
    // The body is written once, so repeated attempts of this fetcher post the same bytes, and the
    // legacy id state is taken from the same request that produced them.
    return std::make_shared<HurlicHttpConfigFetcher>(
        std::move(client), std::move(endpoint), HurlicConfigRequestBodyWriter::Write(request),
        epochAtBuild, PreviousDeviceIdSource::StateFor(request.PreviousDeviceId));
}

HurlicConfigRequest HurlicHttpConfigFetcher::BuildRequest(
    const std::optional<ZantryOrvelParamSnapshot>& snapshot,
    const std::optional<std::string>& seedId) {
    HurlicConfigRequest request;
    request.Snapshot = snapshot;
    if (const auto context = ZantryOrvelHost::RequestContext()) {
        std::string id;
        // An empty id counts as none: DeviceId then stays unset instead of holding an empty
        // string.
        if (context->TryGetStickyDeviceId(id) && !id.empty()) request.DeviceId = id;
        request.SessionId = context->SessionId();
    }
    request.BundleId = ::Engine::Application::identifier();
    request.AppVersion = ::Engine::Application::version();
    request.Platform = CurrentPlatform;
    // Must follow the DeviceId step above, because the choice of previous id is given the current
    // one.
    request.PreviousDeviceId = PreviousDeviceIdSource::ForRequest(request.DeviceId);
    request.SeedId = seedId;
    return request;
}

// --- Small reads --------------------------------------------------------------------------------

std::string HurlicHttpConfigFetcher::Prefix(const std::string& body) {
    // The limit counts bytes: a body of 106 bytes gives 80, while one of 20 is returned whole.
    std::string out = body.substr(0, std::min(body.size(), PrefixLength));
    // Line breaks and tabs become dots, which keeps a quoted answer on one log line. The cast is
    // needed because iscntrl is undefined for negative values, and bytes from 0x80 up are negative
    // where char is signed.
    for (char& c : out)
        if (std::iscntrl(static_cast<unsigned char>(c))) c = '.';
    return out;
}

std::optional<std::string> HurlicHttpConfigFetcher::FirstContentEncoding(const Response& response) {
    const auto header = response.headers.Get("Content-Encoding");
    if (!header) return std::nullopt;
    // Without a comma, find gives npos and substr takes the whole value. "GZIP, br" gives "gzip",
    // so the comparisons in ToContentEncoding can use lower case only.
    return ConfigHttpExchange::TrimLower(std::string_view(*header).substr(0, header->find(',')));
}

ConfigContentEncoding HurlicHttpConfigFetcher::ToContentEncoding(
    const std::optional<std::string>& encoding) {
    // This only labels the metric. ReadWholeBody gets the response itself, so an encoding not
    // listed here, such as "zstd", is measured as None and changes nothing about how the body is
    // read.
    if (!encoding) return ConfigContentEncoding::None;
    if (*encoding == "br") return ConfigContentEncoding::Br;
    if (*encoding == "gzip" || *encoding == "x-gzip") return ConfigContentEncoding::Gzip;
    if (*encoding == "deflate") return ConfigContentEncoding::Deflate;
    return ConfigContentEncoding::None;
}

HurlicAttemptResult HurlicHttpConfigFetcher::ToAttemptResult(HurlicConfigStatus status) {
    switch (status) {
        case HurlicConfigStatus::InvalidZoParams:
            return HurlicAttemptResult::InvalidZoParams;
        case HurlicConfigStatus::InvalidDeviceId:
            return HurlicAttemptResult::InvalidDeviceId;
        case HurlicConfigStatus::InvalidSeedId:
            return HurlicAttemptResult::InvalidSeedId;
        // Ok lands here as well, but RunAttempt deals with Ok before it calls this function, so in
        // a fetch the default stands for statuses without a result of their own.
        default:
            return HurlicAttemptResult::UnknownStatus;
    }
}

// --- Fetching -----------------------------------------------------------------------------------

::Engine::Task<ConfigFetchAttemptResult> HurlicHttpConfigFetcher::FetchAsync(
    const std::string&, const std::string&, const std::string&,
    ::Engine::CancellationToken cancellation) {
    {
        // Counted at the call, before the task runs, so AttemptCount includes an attempt still
        // under way. The start time is set once and kept, which makes the elapsed time span all
        // retries. The fetcher must already be owned by a shared pointer here, or shared_from_this
        // throws.
        std::lock_guard lock(mutex_);
        ++attemptCount_;
        if (!firstAttemptStart_) firstAttemptStart_ = SteadyClock::now();
    }
    // The fetcher lives at least until its attempt ends, whoever drops it meanwhile.
    return ::Engine::Tasks::Run(
        [self = shared_from_this(), cancellation] { return RunFetch(self, cancellation); });
}

::Engine::Task<ConfigFetchAttemptResult> HurlicHttpConfigFetcher::RunFetch(
    std::shared_ptr<HurlicHttpConfigFetcher> self, ::Engine::CancellationToken cancellation) {
    // self is a by-value parameter, so the coroutine frame holds its own reference across every
    // suspension and does not depend on the lambda in FetchAsync staying alive.
    ConfigFetchAttemptResult result = co_await self->RunAttempt(cancellation);
    {
        std::lock_guard lock(self->mutex_);
        self->lastAttemptEnd_ = SteadyClock::now();
    }
    co_return result;
}

::Engine::Task<ConfigFetchAttemptResult> HurlicHttpConfigFetcher::RunAttempt(
    ::Engine::CancellationToken cancellation) {
    ConfigFetchAttemptResult result;
    result.Url = endpoint_.RequestUri;
    ZantryOrvelInitTimings& metrics = result.RequestMetrics;
    // Fixed at 1 even on a retry; the running count is attemptCount_, which goes out through
    // HurlicFetchReport.
    metrics.ConfigFetchAttempt = 1;
    metrics.FetchStartUtc = std::chrono::system_clock::now();
    metrics.ContentEncoding = ConfigContentEncoding::None;
    // Takes mutex_, which is not recursive, so it must not be called while that lock is held. The
    // blocks below that lock for several fields assign lastAttemptResult_ directly for this
    // reason.
    const auto setResult = [this](HurlicAttemptResult value) {
        std::lock_guard lock(mutex_);
        lastAttemptResult_ = value;
    };

    // Checked before anything is sent, because the body was written from the player's data before
    // the forget. The 409 is made up here and does not come from the backend.
    if (AccountEpoch::ForgottenSince(epochAtBuild_)) {
        setResult(HurlicAttemptResult::SkippedAfterForget);
        result.ResponseCode = SkippedAfterForgetStatus;
        result.ResponseError = "Not sent: the player was forgotten after this request was built.";
        co_return result;
    }

    // Set ahead of the send, so an exception before the headers arrive leaves the right result
    // without further work.
    setResult(HurlicAttemptResult::NoResponse);
    Reading reading;
    // Declared outside the try, like the body and the registration, so that the header outcome is
    // applied and the body released after a failure too.
    ConfigHttpExchange exchange;
    std::shared_ptr<::Engine::Http::ResponseBody> body;
    ::Engine::CancellationRegistration registration;
    try {
        ::Engine::Http::Request request;
        request.method = "POST";
        request.url = endpoint_.RequestUri;
        // Copied rather than moved, since a later attempt of the same fetcher needs the body
        // again.
        request.body = requestBody_;
        request.headers.Add("Content-Type", "application/json; charset=utf-8");
        request.headers.Add("Authorization", endpoint_.AuthorizationHeader);
        Response response =
            co_await exchange.SendHeadersFirst(*client_, std::move(request), cancellation);
        exchange.OnHeaders(response);
        body = response.content;
        // From here on a cancellation disposes the body, which ends a read in progress. The
        // exception that follows is sorted out in the catch block.
        registration = ResponseBodyCancellation::DisposeOnCancel(body, cancellation);
        // A negative time leaves the metric unset, while 0 is a real measurement and is kept.
        if (exchange.TimeToFirstByteMs() >= 0)
            metrics.AppConfigTtfbMs = exchange.TimeToFirstByteMs();

        // Only 200 to 299 reaches the parser. A 304 or 503 becomes HttpError with the server's own
        // code and reason, and its body is not read.
        if (response.status < 200 || response.status > 299) {
            std::lock_guard lock(mutex_);
            lastAttemptResult_ = HurlicAttemptResult::HttpError;
            lastAttemptHttpCode_ = response.status;
            reading.body.clear();
            reading.code = response.status;
            reading.error = response.reasonPhrase;
        } else {
            // Stands until the text has been parsed, so a body that breaks off midway ends as
            // Unreadable, although the response code is then the 408 of an empty Reading.
            setResult(HurlicAttemptResult::Unreadable);
            const auto bodyStarted = SteadyClock::now();
            const std::optional<std::string> encoding = FirstContentEncoding(response);
            metrics.ContentEncoding = ToContentEncoding(encoding);
            const std::string text =
                co_await ConfigHttpExchange::ReadWholeBody(response, cancellation);
            metrics.ResponseBodyReadMs = ConfigHttpExchange::MillisecondsSince(bodyStarted);

            HurlicConfigResponse parsed;
            if (!HurlicConfigResponse::TryParse(text, parsed)) {
                Log().WarnTag(
                    Tag, "Response body could not be read as a RemoteConfigGet response " +
                             std::string("(content-encoding '") +
                             (encoding ? *encoding : std::string("identity")) + "', " +
                             std::to_string(text.size()) + " chars, " + "starts '" + Prefix(text) +
                             "').");
                // The HTTP status was a success here; 502 is this class's own code for an answer
                // it cannot use.
                reading = {{}, UnreadableResponseCode, "Unreadable Hurlic response."};
            } else {
                HurlicResponseDiagnostics diagnostics;
                diagnostics.Status = parsed.Status;
                diagnostics.SyncResult = parsed.SyncResult;
                diagnostics.LatestSeedId = parsed.LatestSeedId;
                diagnostics.UserId = parsed.UserId;
                diagnostics.ZoUrl = parsed.ZoUrl;
                diagnostics.EchoedParameterCount =
                    parsed.Echo ? static_cast<int32_t>(parsed.Echo->Count()) : 0;
                {
                    // Kept for every answer that parses, refusals included. An answer that does
                    // not parse leaves the diagnostics of the previous attempt in place.
                    std::lock_guard lock(mutex_);
                    lastResponse_ = diagnostics;
                }
                // The config must look like a JSON object: "{}" with spaces around it passes,
                // while "[]" and a lone "{" go to the EmptyConfig branch.
                if (parsed.Status == HurlicConfigStatus::Ok && parsed.HasConfigObject()) {
                    ConfigSyncOutcome outcome;
                    outcome.Echo = parsed.Echo;
                    outcome.SeedId = parsed.LatestSeedId;
                    outcome.Restored = parsed.SyncResult == HurlicSyncResult::Restored;
                    outcome.AccountId = parsed.UserId;
                    {
                        // The outcome and Served are stored under one lock, so whoever sees Served
                        // can also drain the outcome. An outcome nobody has drained is replaced by
                        // the next served one.
                        std::lock_guard lock(mutex_);
                        syncOutcome_ = std::move(outcome);
                        lastAttemptResult_ = HurlicAttemptResult::Served;
                    }
                    reading = {parsed.RemoteConfigJson, 200, {}};
                } else if (parsed.Status == HurlicConfigStatus::Ok) {
                    // No sync outcome is stored for such an answer, even if it carried sync data;
                    // only the diagnostics keep a trace of it.
                    setResult(HurlicAttemptResult::EmptyConfig);
                    if (parsed.RemoteConfigJson.empty())
                        Log().WarnTag(Tag, "Hurlic returned OK with no config in it.");
                    else
                        Log().WarnTag(Tag,
                                      "Hurlic returned OK with a config that is not a JSON object "
                                      "(starts '" +
                                          Prefix(parsed.RemoteConfigJson) + "').");
                    reading = {{}, UnreadableResponseCode, "Empty Hurlic config."};
                } else {
                    // The refusal arrives inside a successful HTTP answer, so it gets code 400
                    // from here and lastAttemptHttpCode_ is not touched. A status such as 7 ends
                    // as UnknownStatus.
                    setResult(ToAttemptResult(parsed.Status));
                    Log().WarnTag(Tag,
                                  "Hurlic refused the request: " + ToName(parsed.Status) + ".");
                    reading = {{}, RejectedByServerCode, ToName(parsed.Status)};
                }
            }
        }
    } catch (...) {
        // What Classify returns, not what was thrown, decides below whether this was a
        // cancellation. The exception is stored in the result and not passed on, so callers of the
        // task get a result to inspect.
        result.TransportException =
            ResponseBodyCancellation::Classify(std::current_exception(), cancellation);
        // An exception_ptr can be examined only by rethrowing it, hence the nested try. The empty
        // handler keeps the result already set, NoResponse or Unreadable.
        try {
            std::rethrow_exception(result.TransportException);
        } catch (const ::Engine::OperationCanceledException&) {
            // Replaces Unreadable when the cancellation came while the body was being read.
            setResult(HurlicAttemptResult::NoResponse);
        } catch (...) {
        }
        reading = {};
    }
    // The cancellation callback is taken down before the body it would dispose is released.
    registration.Dispose();
    body.reset();
    exchange.ApplyHeadersOutcome(metrics);

    result.ResponseCode = reading.code;
    result.ResponseBody = std::move(reading.body);
    result.ResponseError = std::move(reading.error);
    // An empty tag for a served answer replaces a stored direct-service one.
    if (!result.ResponseBody.empty()) result.NewEtag = std::string();
    co_return result;
}

bool HurlicHttpConfigFetcher::TryDrainSyncOutcome(ConfigSyncOutcome& outcome) {
    std::lock_guard lock(mutex_);
    if (!syncOutcome_) return false;
    outcome = std::move(*syncOutcome_);
    // Moving out of the value leaves the optional engaged, so without this reset a second call
    // would return true with emptied data.
    syncOutcome_.reset();
    return true;
}

HurlicResponseDiagnostics HurlicHttpConfigFetcher::LastResponse() const {
    std::lock_guard lock(mutex_);
    return lastResponse_;
}
HurlicAttemptResult HurlicHttpConfigFetcher::LastAttemptResult() const {
    std::lock_guard lock(mutex_);
    return lastAttemptResult_;
}
int64_t HurlicHttpConfigFetcher::LastAttemptHttpCode() const {
    std::lock_guard lock(mutex_);
    return lastAttemptHttpCode_;
}
int32_t HurlicHttpConfigFetcher::AttemptCount() const {
    std::lock_guard lock(mutex_);
    return attemptCount_;
}
int64_t HurlicHttpConfigFetcher::ElapsedMilliseconds() const {
    std::lock_guard lock(mutex_);
    // Gives 0 until an attempt has ended. With attempts running from 0 to 300 ms and from 500 to
    // 900 ms it gives 900, so the pause between them counts; during the second it still gives 300.
    if (!firstAttemptStart_ || !lastAttemptEnd_) return 0;
    return std::chrono::duration_cast<std::chrono::milliseconds>(*lastAttemptEnd_ -
                                                                 *firstAttemptStart_)
        .count();
}

// --- Report -------------------------------------------------------------------------------------

HurlicFetchReport HurlicFetchReport::For(HurlicTransportDecision decision,
                                         const HurlicHttpConfigFetcher* fetcher,
                                         bool fallbackUsed) {
    HurlicFetchReport report;
    report.decision_ = decision;
    if (!fetcher) return report;
    // An existing fetcher means the transport was selected, whatever decision was passed in.
    // Without one, the passed decision is kept and fallbackUsed is dropped.
    report.decision_ = HurlicTransportDecision::Selected;
    report.result_ = fetcher->LastAttemptResult();
    report.httpCode_ = fetcher->LastAttemptHttpCode();
    report.legacyId_ = fetcher->LegacyIdState();
    report.attempts_ = fetcher->AttemptCount();
    report.durationMs_ = fetcher->ElapsedMilliseconds();
    report.fallbackUsed_ = fallbackUsed;
    return report;
}

void HurlicFetchReport::RecordSync(const ConfigSyncOutcome& outcome, bool applied) {
    // Tested first: data that was not applied is reported as discarded even when the backend had
    // restored it. A missing echo counts as an empty one.
    if (!applied) {
        sync_ = HurlicSyncState::DiscardedAfterForget;
    } else if (outcome.Restored) {
        sync_ = !outcome.Echo || outcome.Echo->Count() == 0 ? HurlicSyncState::RestoredEmpty
                                                            : HurlicSyncState::Restored;
    } else {
        sync_ = HurlicSyncState::Synced;
    }
}

void HurlicFetchReport::AppendTo(EventContextProperties& data) const {
    if (decision_ == HurlicTransportDecision::Undecided) return;
    const auto add = [&data](const char* key, ContextValue value) {
        if (!data.Contains(key)) data.Set(key, std::move(value));
    };
    add("hurlic_decision", ToText(decision_));
    // Selected without an attempt writes the decision alone, as result_ would still be its default
    // and read like a failed request.
    if (decision_ != HurlicTransportDecision::Selected || attempts_ < 1) return;
    add("hurlic_result", ToText(result_));
    // The code is tied to HttpError because the fetcher does not clear it between attempts: after
    // a 503 and then a served retry, httpCode_ is still 503.
    if (result_ == HurlicAttemptResult::HttpError && httpCode_ >= MinHttpCode &&
        httpCode_ <= MaxHttpCode)
        add("hurlic_http_code", httpCode_);
    add("hurlic_fallback_used", fallbackUsed_);
    add("hurlic_legacy_id", ToText(legacyId_));
    add("hurlic_attempts", attempts_);
    if (result_ != HurlicAttemptResult::Served) add("hurlic_duration_ms", durationMs_);
    if (sync_ != HurlicSyncState::None) add("hurlic_sync", ToText(sync_));
}

EventContextProperties HurlicFetchReport::ToDictionary() const {
    EventContextProperties data;
    AppendTo(data);
    return data;
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
