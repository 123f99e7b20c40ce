/*
 * Derives a start moment from two injected clocks on the first request and answers that same value
 * from then on.
 */
#include "sdk/analytics/performance/ElapsedTimeFallback.h"

#include <algorithm>
#include <utility>

namespace Zantry::Moxel::Internal::Analytics {

ElapsedTimeFallback::ElapsedTimeFallback(std::function<int64_t()> nowUnixMs,
                                         std::function<double()> realtimeSinceStartup)
    : nowUnixMs_(std::move(nowUnixMs)), realtimeSinceStartup_(std::move(realtimeSinceStartup)) {}

int64_t ElapsedTimeFallback::GetStartTimestamp() {
    if (!start_) {
        // A negative reading counts as 0, so the start is not put after the current time. At 10000
        // ms and 2.5 s the start is 7500.
        const double seconds = std::max(0.0, realtimeSinceStartup_());
        start_ = nowUnixMs_() - static_cast<int64_t>(seconds * 1000.0);
    }
    return *start_;
}

}  // namespace Zantry::Moxel::Internal::Analytics
