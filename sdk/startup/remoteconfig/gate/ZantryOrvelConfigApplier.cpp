/*
 * Sorts the outcome of the start-up fetch into failed, unparsable, late or in time, and acts on
 * the cache, the live configuration and the analytics accordingly. Each branch of Apply records a
 * snapshot of what happened, which the status event later reads. A one-shot flag is shared by both
 * apply-config events, so whichever comes first wins. A/B tracking for an in-time answer is held
 * back until the caller asks for it after the continuation.
 */
#include "sdk/startup/remoteconfig/gate/ZantryOrvelConfigApplier.h"

#include "sdk/core/diagnostics/CompositeFormat.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPersistentData.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelConfigurationManager.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelLogger.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelConfigRejectedException.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelManager.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {

constexpr const char* Tag = "ZantryOrvelConfigApplier";
constexpr const char* kUnparsable = "the configuration payload could not be parsed";

void LogRequestDuration(double durationMs, const std::string& message) {
    ZantryOrvelLogger::Main().InfoTagFormat(Tag, "Request duration: {0}ms {1}",
                                            {durationMs, message});
}

}  // namespace

ZantryOrvelConfigApplier::ZantryOrvelConfigApplier(
    std::shared_ptr<ZantryOrvelConfigurationManager> configurationManager, int currentTimeoutMs)
    : configurationManager_(std::move(configurationManager)), currentTimeoutMs_(currentTimeoutMs) {}

// The checks run from the most basic failure up: status and body, then parsing, then lateness. A
// late 500 therefore counts as failed, a late 200 that did not parse is rejected, and only a late
// 200 that parsed can be stored.
void ZantryOrvelConfigApplier::Apply(const ConfigFetchOutcome& outcome, RsConfigStatusOrigin,
                                     std::optional<int> msUntilInitCallback,
                                     std::shared_ptr<const ZantryOrvelParsedConfig> preparsed,
                                     bool persistForNextSession, bool forDepartedPlayer) {
    ConfigResponse response{outcome.Url, outcome.ResponseBody, outcome.ResponseError,
                            outcome.ResponseCode, outcome.FetchElapsedMs};
    const ZantryOrvelInitTimings& timings = outcome.RequestMetrics;

    // Anything but 200 with a non-empty body ends here, including 204, 304 and an empty 200.
    // Neither the live configuration nor the cache is touched.
    if (outcome.ResponseCode != 200 || outcome.ResponseBody.empty()) {
        TrackInvalidApplyConfigEvent(outcome.HasTimedOut);
        std::string message;
        // The transport's error text takes precedence over the status, as it says more about the
        // cause.
        if (!outcome.ResponseError.empty())
            message = "Init failed with error: " + outcome.ResponseError;
        else if (outcome.ResponseCode == 204)
            message = "Init failed: no configuration for this app";
        else
            message = Core::Diagnostics::CompositeFormat::Format(
                "Init failed: responseCode: {0} response: {1}",
                {outcome.ResponseCode, outcome.ResponseBody});
        LogRequestDuration(response.DurationInMilliseconds, message);
        UpdateLastInitInfo(response, outcome.HasTimedOut, std::nullopt, message, timings,
                           msUntilInitCallback);
        return;
    }

    if (!preparsed) {
        // An in-time rejection sends no apply-config event here, which leaves the one-shot event
        // available to the caller.
        if (outcome.HasTimedOut) TrackInvalidApplyConfigEvent(true);
        // The snapshot is written before the throw, so LastInitInfo already describes the rejected
        // answer when the exception is caught.
        UpdateLastInitInfo(response, outcome.HasTimedOut, std::nullopt,
                           std::string("Init failed: ") + kUnparsable, timings,
                           msUntilInitCallback);
        throw ZantryOrvelConfigRejectedException(kUnparsable);
    }

    if (outcome.HasTimedOut) {
        // Start-up went on without this answer: it only waits for the next start.
        TrackInvalidApplyConfigEvent(true);
        // The raw body is stored, not the parsed form. When persisting is not allowed, a newer
        // saved configuration stays in place.
        if (persistForNextSession) configurationManager_->SaveConfig(outcome.ResponseBody);
        std::string message;
        // An answer for a player who has signed out must not count as an A/B assignment, so
        // tracking is limited to the other branch.
        if (forDepartedPlayer) {
            message =
                "Init succeeded - discarded: the player signed out of Hurlic while it was in "
                "flight.";
        } else {
            TrackAbTestModifications(preparsed->AbConfig.get());
            message = persistForNextSession
                          ? "Init succeeded - Save config for the next session."
                          : "Init succeeded - a newer refreshed config is already saved for the "
                            "next session.";
        }
        LogRequestDuration(response.DurationInMilliseconds, message);
        UpdateLastInitInfo(response, true, preparsed->ParseDurationMs, message, timings,
                           msUntilInitCallback);
        return;
    }

    // This must come before the A/B checks below, because they read the manager's current
    // configuration.
    configurationManager_->ApplyPreParsed(outcome.ResponseBody, preparsed);
    ZantryOrvelLogger::Main().InfoTagFormat(Tag, "Apply config duration (bg parse): {0}ms",
                                            {preparsed->ParseDurationMs});
    // The assignment is kept, not tracked yet; a payload without its own A/B part falls back to
    // the manager's current one. The shared pointer keeps it alive until
    // TrackAbTestModificationsPostCallback.
    pendingAbTestConfig_ =
        preparsed->AbConfig ? preparsed->AbConfig : configurationManager_->CurrentZantryConfig();
    // A bad A/B setup does not undo the apply; it changes only this message and the FormatIssue
    // flag.
    const std::string message = IsAbTestValid() ? "Init succeeded - Save and load config."
                                                : "Init succeeded - Save and load config. (AB "
                                                  "tests misconfigured \xE2\x80\x94 check AB "
                                                  "tests and cohorts.)";
    LogRequestDuration(response.DurationInMilliseconds, message);
    UpdateLastInitInfo(response, false, preparsed->ParseDurationMs, message, timings,
                       msUntilInitCallback);
}

// Builds a new record and replaces the previous one whole, so a value refreshed earlier, such as
// MsUntilInitCallback, does not carry over.
void ZantryOrvelConfigApplier::UpdateLastInitInfo(const ConfigResponse& response, bool hasTimeout,
                                                  std::optional<int64_t> deserializationMs,
                                                  const std::string& message,
                                                  const ZantryOrvelInitTimings& timings,
                                                  std::optional<int> msUntilInitCallback) {
    ZantryOrvelInitAnalyticsInfo info;
    info.HttpResponseCode = response.ResponseCode;
    info.DurationInMilliseconds = response.DurationInMilliseconds;
    info.HasTimeout = hasTimeout;
    info.HasCache = HasCache();
    info.DeserializationTime = deserializationMs;
    // This judges the manager's current configuration, not the response. After a failed fetch it
    // describes the configuration still in use, and having none counts as an issue.
    info.FormatIssue = !IsAbTestValid();
    info.Timeout = currentTimeoutMs_;
    info.PayloadSize = response.PayloadSize();
    timings.ApplyTo(info);
    if (msUntilInitCallback) info.MsUntilInitCallback = msUntilInitCallback;
    lastInitInfo_ =
        ZantryOrvelInitAnalyticsInfoLog{response.Error, info, message, response.Response};
}

void ZantryOrvelConfigApplier::TrackInvalidApplyConfigEvent(bool hasTimeout) {
    if (applyConfigEventFired_) return;
    // The flag is set before the port is looked up, so the one event is used up even when no port
    // is connected.
    applyConfigEventFired_ = true;
    const auto ports = ZantryOrvelManager::Ports();
    if (ports.trackApplyConfig)
        ports.trackApplyConfig(
            HasCache() ? RsConfigStatusOrigin::Cache : RsConfigStatusOrigin::NoCache, hasTimeout);
}

void ZantryOrvelConfigApplier::TrackApplyConfigEvent(RsConfigStatusOrigin origin) {
    if (applyConfigEventFired_) return;
    applyConfigEventFired_ = true;
    const auto ports = ZantryOrvelManager::Ports();
    if (ports.trackApplyConfig) ports.trackApplyConfig(origin, false);
}

// An explicit error wins; otherwise the recorded message is sent only for a status other than 200.
// After a recorded 404 its failure text goes out, after a 200 an empty string.
void ZantryOrvelConfigApplier::TrackLastInitStatusEvent(
    RsConfigStatusOrigin origin, const std::optional<std::string>& errorMessage,
    const EventContextProperties& transportData) {
    std::optional<std::string> message = errorMessage;
    if (!message && lastInitInfo_ && lastInitInfo_->infos.HttpResponseCode != 200)
        message = lastInitInfo_->message;
    ZantryOrvelInitAnalyticsInfo info;
    if (lastInitInfo_) {
        info = lastInitInfo_->infos;
    } else {
        // Without a recorded fetch only the cache state and the time-out are filled in; the rest
        // keeps its defaults, such as response code 0.
        info.HasCache = HasCache();
        info.Timeout = currentTimeoutMs_;
    }
    const auto ports = ZantryOrvelManager::Ports();
    if (ports.trackStatus) ports.trackStatus(origin, info, message.value_or(""), transportData);
}

void ZantryOrvelConfigApplier::TrackAbTestModifications(const ZantryConfig* zantryConfig) {
    if (!zantryConfig) return;
    const auto ports = ZantryOrvelManager::Ports();
    if (ports.trackAbTestModifications) ports.trackAbTestModifications(*zantryConfig);
}

void ZantryOrvelConfigApplier::TrackAbTestModificationsPostCallback() {
    // The field is emptied before the port runs, so a second call finds null and tracks nothing,
    // while the local pointer keeps the configuration alive during the call.
    auto pending = std::move(pendingAbTestConfig_);
    pendingAbTestConfig_.reset();
    TrackAbTestModifications(pending.get());
}

void ZantryOrvelConfigApplier::RefreshMsUntilInitCallback(int ms) {
    // Without a record there is nothing to correct, and the value is dropped.
    if (lastInitInfo_) lastInitInfo_->infos.MsUntilInitCallback = ms;
}

// Pins the answer of HasCache for later events, so that a configuration saved during this start
// cannot make it look as if it had begun with a cache.
void ZantryOrvelConfigApplier::ReportCacheStateAtRequest(bool hadCache) {
    hasCacheAsReported_ = hadCache;
}

bool ZantryOrvelConfigApplier::HasCache() const {
    // A reported false is an answer too; the saved configuration is consulted only when nothing
    // was reported.
    if (hasCacheAsReported_) return *hasCacheAsReported_;
    auto saved = ZantryOrvelPersistentData::SavedConfig();
    return saved && !saved->empty();
}

bool ZantryOrvelConfigApplier::IsAbTestValid() const {
    auto config = configurationManager_->CurrentZantryConfig();
    return config && config->IsValid();
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
