/*
 * A plain value record without logic of its own, whose defaults make it complete even when a start
 * stops early.
 */
#pragma once

#include <cstdint>
#include <optional>

#include "sdk/analytics/hub/ConfigContentEncoding.h"
#include "sdk/analytics/hub/ConfigHttpHeadersStatus.h"

namespace Zantry::Moxel::Internal::Analytics {

// The measurements of one remote-configuration start, filled by the configuration client.
struct ZantryOrvelInitAnalyticsInfo {
    // Empty means not measured, which a plain 0 could not tell apart from a measured 0 ms.
    std::optional<int32_t> AppConfigTtfbMs;
    int32_t ConfigFetchAttempt = 1;
    bool ConfigFrom304 = false;
    // The field has the same name as its type and hides it inside the struct, so the type is
    // written with its namespace.
    Analytics::ConfigHttpHeadersStatus ConfigHttpHeadersStatus =
        Analytics::ConfigHttpHeadersStatus::NotStarted;
    ConfigContentEncoding ContentEncoding = ConfigContentEncoding::None;
    std::optional<int64_t> DeserializationTime;
    double DurationInMilliseconds = 0;
    bool EtagChanged = false;
    bool EtagPresent = false;
    bool FormatIssue = false;
    bool HasCache = false;
    bool HasTimeout = false;
    // 0 is not a valid HTTP status, so it reads as no code recorded.
    int64_t HttpResponseCode = 0;
    bool InitWaitBudgetExceeded = false;
    int32_t MsUntilInitCallback = 0;
    int32_t MsPreNetwork = 0;
    int32_t MsExecutorWait = 0;
    bool NoNetworkAtInit = false;
    uint64_t PayloadSize = 0;
    bool PrewarmCompleted = false;
    std::optional<int32_t> ResponseBodyReadMs;
    int32_t Timeout = 0;
};

}  // namespace Zantry::Moxel::Internal::Analytics
