#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>

#include "sdk/startup/remoteconfig/fetch/ZantryOrvelInitTimings.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// One attempt of one transport. Transports report failures here instead of throwing.
struct ConfigFetchAttemptResult {
    std::string Url;
    int64_t ResponseCode = 0;
    std::string ResponseBody;
    std::string ResponseError;
    std::optional<std::string> NewEtag;
    std::exception_ptr TransportException;
    ZantryOrvelInitTimings RequestMetrics;
};

// The whole fetch, whatever happened.
struct ConfigFetchOutcome {
    std::string Url;
    int64_t ResponseCode = 0;
    std::string ResponseBody;
    std::string ResponseError;
    double FetchElapsedMs = 0;
    // The UI time-out fired while an attempt was running.
    bool HasTimedOut = false;
    // The continuation was released by the UI time-out.
    bool UiTimeoutPathTaken = false;
    ZantryOrvelInitTimings RequestMetrics;
    std::optional<std::string> NewEtag;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
