#pragma once

#include <cstdint>

// The current local date and time as a count of 100-nanosecond ticks since 0001-01-01 00:00.
struct LocalDateTime {
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    // Ticks from 0001-01-01 to 1970-01-01.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    static int64_t NowTicks();
};
