/*
 * Starts randomised, growing retry delays until the retries run out. TryDelayAsync goes through
 * TryDelay, which takes its length from NextDelay, the only place that advances retryCount_. A
 * retry is therefore spent when its delay starts, even if the token then cancels it.
 */
#include "sdk/core/threading/BackOff.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/Exceptions.h"
#include "engine/sys/Tasks.h"

namespace Zantry::Moxel::Core::Threading {

namespace {
unsigned ClockSeed() {
    return static_cast<unsigned>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}
}  // namespace

// The later limits build on the raised base, so minDelayMs_ <= baseDelayMs_ <= maxDelayMs_ holds:
// a base of 0 becomes 2, with a minimum of 1.
BackOff::BackOff(int maxRetries, int baseDelayMs, int maxDelayMs)
    : maxRetries_(maxRetries),
      baseDelayMs_(std::max(baseDelayMs, kMinBaseDelayMs)),
      maxDelayMs_(std::max(baseDelayMs_, maxDelayMs)),
      minDelayMs_(baseDelayMs_ / 2),
      random_(ClockSeed()) {
    if (maxRetries < 0) throw ::Engine::ArgumentOutOfRangeException("maxRetries must be >= 0.");
}

int BackOff::NextDelay() {
    const double grown = static_cast<double>(baseDelayMs_) * std::pow(2.0, retryCount_);
    // Clamped as a double before the cast, so large powers cannot overflow int. Base 300, cap
    // 1000, third delay: 1200 becomes 1000.
    const int ceiling = static_cast<int>(
        std::clamp(grown, static_cast<double>(minDelayMs_), static_cast<double>(maxDelayMs_)));
    std::uniform_int_distribution<int> pick(minDelayMs_, ceiling);
    const int delay = pick(random_);
    ++retryCount_;
    lastDelayMs_ = delay;
    return delay;
}

bool BackOff::TryDelay(::Engine::Task<void>& task, int& delayMs,
                       ::Engine::CancellationToken cancellationToken) {
    if (IsExhausted()) {
        delayMs = -1;
        task = ::Engine::Task<void>();
        return false;
    }
    delayMs = NextDelay();
    task = ::Engine::Tasks::Delay(std::chrono::milliseconds(delayMs), cancellationToken);
    return true;
}

::Engine::Task<bool> BackOff::TryDelayAsync(::Engine::CancellationToken cancellationToken) {
    ::Engine::Task<void> delay;
    int delayMs = 0;
    if (!TryDelay(delay, delayMs, cancellationToken)) co_return false;
    co_await delay;
    co_return true;
}

}  // namespace Zantry::Moxel::Core::Threading
