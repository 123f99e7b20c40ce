#include "game/nicknames/LocalDateTime.h"

#include <chrono>
#include <ctime>

int64_t LocalDateTime::NowTicks() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    // Without a readable zone the offset stays 0: UTC is the best remaining guess.
    const int64_t offsetSeconds = localtime_r(&seconds, &local) ? local.tm_gmtoff : 0;
    return kUnixEpochTicks + std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count() +
           offsetSeconds * kTicksPerSecond;
}
