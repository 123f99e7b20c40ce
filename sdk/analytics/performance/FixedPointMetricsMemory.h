#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal::Analytics {

// The memory the whole system uses, for the periodic performance samples. The figure comes
// from the SDK's Android support class on a pool thread, one refresh at a time; a read
// answers the last figure at once (0 before the first refresh ended) and queues the next.
class FixedPointMetricsMemory {
public:
    static constexpr const char* ClassName = "io.zantry.tools.memoryusage.MemoryUsage";

    static int64_t GetSystemMemoryBytes();

    struct Internal {
        static bool RefreshInFlight();
        // Forgets the figure and the kept class; no refresh may be in flight (tests).
        static void Reset();
    };
};

}  // namespace Zantry::Moxel::Internal::Analytics
