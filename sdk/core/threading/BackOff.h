#pragma once

#include <random>

#include "engine/sys/CancellationToken.h"
#include "engine/sys/Task.h"

namespace Zantry::Moxel::Core::Threading {

// Randomised exponential retry delays: the n-th delay (from 0) is drawn uniformly from
// base/2 ... clamp(base * 2^n, base/2, max) milliseconds. One retry loop owns one instance;
// it is not thread-safe.
class BackOff {
public:
    // Throws ArgumentOutOfRangeException for a negative maxRetries. The base is at least
    // 2 ms and the cap at least the base.
    BackOff(int maxRetries, int baseDelayMs, int maxDelayMs);

    int RetryCount() const { return retryCount_; }
    int MaxRetries() const { return maxRetries_; }
    int LastDelayMs() const { return lastDelayMs_; }
    bool IsExhausted() const { return retryCount_ >= maxRetries_; }

    // When exhausted: false, delayMs -1 and no task. Otherwise picks the next delay and
    // starts a delay task of that length that ends early, cancelled, when the token fires.
    bool TryDelay(::Engine::Task<void>& task, int& delayMs,
                  ::Engine::CancellationToken cancellationToken = {});
    // False at once when exhausted; otherwise true after the delay (cancelled when the
    // token fires first).
    ::Engine::Task<bool> TryDelayAsync(::Engine::CancellationToken cancellationToken = {});

    static constexpr int kMinBaseDelayMs = 2;

private:
    int NextDelay();

    int maxRetries_;
    int baseDelayMs_;
    int maxDelayMs_;
    int minDelayMs_;
    int retryCount_ = 0;
    int lastDelayMs_ = -1;
    std::mt19937 random_;
};

}  // namespace Zantry::Moxel::Core::Threading
