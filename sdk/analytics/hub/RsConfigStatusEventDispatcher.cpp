/*
 * Builds the status records and raises them on one of three events, according to the step. Each
 * Trigger method first checks its event for subscribers, then calls the matching Build method,
 * which fills the record and passes it through Finish. The Build methods are static and use no
 * dispatcher state, so they can be called without an instance.
 */
#include "sdk/analytics/hub/RsConfigStatusEventDispatcher.h"

#include "sdk/analytics/hub/RsConfigStatusExtensions.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
// Every record carries its step and origin in the context, and its step in the data.
RsConfigStatusEvent Finish(RsConfigStatusEvent e) {
    // Throws for a step outside the enumeration, before the record is changed.
    const std::string step = RsConfigStatusExtensions::ToApiString(e.Step);
    // Finish runs last in each builder, so these keys follow the builder's own: a call record's
    // context reads url, step, origin.
    e.Context.Set("step", step);
    e.Context.Set("origin", RsConfigStatusExtensions::ToApiString(e.Origin));
    // A call record has no data and stays that way; an apply record becomes has_timeout, step.
    if (e.Data) e.Data->Set("step", step);
    return e;
}
}  // namespace

RsConfigStatusEvent RsConfigStatusEventDispatcher::BuildCall(RsConfigStatusOrigin origin,
                                                             const std::string& url) {
    RsConfigStatusEvent e;
    e.Step = RsConfigStatusStep::Call;
    e.Origin = origin;
    e.Context.Set("url", url);
    return Finish(std::move(e));
}

RsConfigStatusEvent RsConfigStatusEventDispatcher::BuildApplyConfig(RsConfigStatusOrigin origin,
                                                                    bool hasTimeout) {
    RsConfigStatusEvent e;
    e.Step = RsConfigStatusStep::ApplyConfig;
    e.Origin = origin;
    e.Data = AnalyticsDictionary{{"has_timeout", hasTimeout}};
    return Finish(std::move(e));
}

RsConfigStatusEvent RsConfigStatusEventDispatcher::BuildStatus(
    RsConfigStatusOrigin origin, const ZantryOrvelInitAnalyticsInfo& info,
    const std::string& errorMessage, const AnalyticsDictionary* transportData) {
    RsConfigStatusEvent e;
    e.Step = RsConfigStatusStep::Status;
    e.Origin = origin;
    AnalyticsDictionary d;
    // The response code is sent as text, so 200 becomes "200", while measures such as payload_size
    // keep their numeric type.
    d.Set("http_response", std::to_string(info.HttpResponseCode));
    d.Set("download_time", info.DurationInMilliseconds);
    d.Set("has_cache", info.HasCache);
    d.Set("has_timeout", info.HasTimeout);
    d.Set("timeout_time_set", info.Timeout);
    d.Set("payload_size", info.PayloadSize);
    d.Set("format_issue", info.FormatIssue);
    // An unset optional measure leaves its key out altogether, so a reader can tell "not measured"
    // from 0. The two optional timings below follow the same rule.
    if (info.DeserializationTime) d.Set("deserialization_time", *info.DeserializationTime);
    d.Set("no_network_at_init", info.NoNetworkAtInit);
    d.Set("prewarm_completed", info.PrewarmCompleted);
    d.Set("ms_until_init_callback", info.MsUntilInitCallback);
    d.Set("ms_pre_network", info.MsPreNetwork);
    d.Set("ms_executor_wait", info.MsExecutorWait);
    d.Set("config_fetch_attempt", info.ConfigFetchAttempt);
    d.Set("init_wait_budget_exceeded", info.InitWaitBudgetExceeded);
    d.Set("config_http_headers_status",
          RsConfigStatusExtensions::ToApiString(info.ConfigHttpHeadersStatus));
    if (info.AppConfigTtfbMs) d.Set("app_config_ttfb_ms", *info.AppConfigTtfbMs);
    if (info.ResponseBodyReadMs) d.Set("response_body_read_ms", *info.ResponseBodyReadMs);
    d.Set("etag_present", info.EtagPresent);
    d.Set("content_encoding", RsConfigStatusExtensions::ToApiString(info.ContentEncoding));
    d.Set("config_from_304", info.ConfigFrom304);
    d.Set("etag_changed", info.EtagChanged);
    // The error text goes into the context, not the data, and an empty message adds no key.
    if (!errorMessage.empty()) e.Context.Set("error_message", errorMessage);
    // Has to run after the measures are set, because a key already present wins: with a measured
    // "200", a transport http_response of "999" is dropped, while a new key such as transport is
    // appended. An optional measure left out above is not present, so the transport data can still
    // supply that key.
    if (transportData)
        for (const auto& entry : *transportData)
            if (!d.ContainsKey(entry.key)) d.Set(entry.key, entry.value);
    // The dictionary is moved into the record before Finish, which adds the step to the data only
    // if the record has some.
    e.Data = std::move(d);
    return Finish(std::move(e));
}

void RsConfigStatusEventDispatcher::TriggerCall(RsConfigStatusOrigin origin,
                                                const std::string& url) {
    if (OnCall.Empty()) return;
    OnCall.Invoke(BuildCall(origin, url));
}

void RsConfigStatusEventDispatcher::TriggerApplyConfig(RsConfigStatusOrigin origin,
                                                       bool hasTimeout) {
    if (OnInitialization.Empty()) return;
    OnInitialization.Invoke(BuildApplyConfig(origin, hasTimeout));
}

void RsConfigStatusEventDispatcher::TriggerStatusChange(RsConfigStatusOrigin origin,
                                                        const ZantryOrvelInitAnalyticsInfo& info,
                                                        const std::string& errorMessage,
                                                        const AnalyticsDictionary* transportData) {
    // Returning here skips building the whole dictionary when nobody listens.
    if (OnStatusChange.Empty()) return;
    OnStatusChange.Invoke(BuildStatus(origin, info, errorMessage, transportData));
}

}  // namespace Zantry::Moxel::Internal::Analytics
