#pragma once

#include <cstdint>

namespace Zantry::Moxel::Internal::Analytics {

// One loading time: its duration in milliseconds, its start and end as Unix milliseconds
// and the loading session it belongs to.
struct LoadingTimeAnalyticsInfo {
    int64_t duration = 0;
    int64_t start = 0;
    int64_t end = 0;
    int64_t sessionId = 0;
};

}  // namespace Zantry::Moxel::Internal::Analytics
