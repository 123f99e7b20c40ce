/*
 * Carries the measurements and result of the start-up fetch from the applier to the status event.
 * The fetch timings fill the network part, the applier the rest; an empty optional means not
 * measured, which differs from a measured 0.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/startup/remoteconfig/fetch/ConfigFetchEnums.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// The analytics record of the start-up fetch.
struct ZantryOrvelInitAnalyticsInfo {
    std::optional<int> AppConfigTtfbMs;
    int ConfigFetchAttempt = 1;
    bool ConfigFrom304 = false;
    // The member has the same name as its type, so the type is written with its namespace to keep
    // the two apart.
    ZantryOrvel::ConfigHttpHeadersStatus ConfigHttpHeadersStatus =
        ZantryOrvel::ConfigHttpHeadersStatus::NotStarted;
    ConfigContentEncoding ContentEncoding = ConfigContentEncoding::None;
    // Empty when the payload was not parsed.
    std::optional<int64_t> DeserializationTime;
    double DurationInMilliseconds = 0;
    bool EtagChanged = false;
    bool EtagPresent = false;
    bool FormatIssue = false;
    bool HasCache = false;
    bool HasTimeout = false;
    // Remains 0 when no fetch was recorded.
    int64_t HttpResponseCode = 0;
    bool InitWaitBudgetExceeded = false;
    std::optional<int> MsUntilInitCallback;
    int MsPreNetwork = 0;
    int MsExecutorWait = 0;
    bool NoNetworkAtInit = false;
    uint64_t PayloadSize = 0;
    bool PrewarmCompleted = false;
    std::optional<int> ResponseBodyReadMs;
    int Timeout = 0;
};

// The record with the texts of the answer it describes.
struct ZantryOrvelInitAnalyticsInfoLog {
    std::string error;
    ZantryOrvelInitAnalyticsInfo infos;
    std::string message;
    std::string response;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
