#pragma once

#include <cstdint>
#include <exception>
#include <optional>

#include "engine/sys/CancellationToken.h"
#include "engine/sys/Task.h"
#include "sdk/core/threading/BackOff.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// Which failed attempts are tried again, and after which delay. One instance serves one
// pass of attempts.
class ZantryOrvelConfigFetchRetryPolicy {
public:
    static constexpr int MaxAttempts = 3;
    static constexpr int FirstServerErrorStatusCode = 500;
    static constexpr int RetryBudget = 2;

    ZantryOrvelConfigFetchRetryPolicy();

    // Never while cancelling; for an exception only a request or task-cancelled failure;
    // without a status always; else 5xx except 501 and 505.
    static bool ShouldRetry(std::optional<int64_t> statusCode, std::exception_ptr exception,
                            bool cancellationRequested);
    // False when no delay is left; cancelled when the token fires during the delay.
    ::Engine::Task<bool> WaitForRetryAsync(::Engine::CancellationToken cancellation);
    int LastDelayMs() const { return backOff_.LastDelayMs(); }

private:
    Core::Threading::BackOff backOff_;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
