#pragma once

#include "sdk/analytics/performance/MemorySnapshot.h"

namespace Zantry::Moxel::Internal::Analytics {

// Reads a MemorySnapshot: the system's available memory and low-memory flag from the
// activity manager, the process's resident size and peak from /proc/self/status. Never
// throws; what cannot be read stays unavailable.
class MemorySnapshotReader {
public:
    static MemorySnapshot Read();

    struct Internal {
        // Drops the kept memory-information object (a new process, for tests).
        static void Reset();
    };
};

}  // namespace Zantry::Moxel::Internal::Analytics
