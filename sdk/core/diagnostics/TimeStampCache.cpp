/*
 * Caches one formatted time text and reuses it while the UTC second stays the same.
 */
#include "sdk/core/diagnostics/TimeStampCache.h"

#include <chrono>
#include <ctime>

namespace Zantry::Moxel::Core::Diagnostics {

int64_t TimeStampCache::UtcNowTicks() {
    using namespace std::chrono;
    return duration_cast<duration<int64_t, std::ratio<1, 10'000'000>>>(
               system_clock::now().time_since_epoch())
        .count();
}

std::string TimeStampCache::FormatLocal(int64_t utcTicks) {
    const std::time_t seconds = static_cast<std::time_t>(utcTicks / kTicksPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    char buf[16];
    std::strftime(buf, sizeof(buf), "%H:%M:%S", &local);
    return buf;
}

std::string TimeStampCache::Get() {
    return Get(UtcNowTicks(), &FormatLocal);
}

std::string TimeStampCache::Get(int64_t utcTicks, const Formatter& format) {
    // Integer division groups ticks: 10,000,000 and 19,999,999 both give second 1, so they share
    // one text.
    const int64_t second = utcTicks / kTicksPerSecond;
    std::lock_guard<std::mutex> lock(mutex_);
    // `has_` tells an empty cache from one that holds second 0.
    if (!has_ || second != second_) {
        // Runs under the lock, so `format` must not call back into this cache. If it throws, the
        // old second and text remain.
        text_ = format(utcTicks);
        second_ = second;
        has_ = true;
    }
    return text_;
}

}  // namespace Zantry::Moxel::Core::Diagnostics
