/*
 * Holds one process-wide set of bindings; Reset assigns into it, so references from Get stay
 * valid.
 */
#include "sdk/analytics/hub/AnalyticsBindings.h"

namespace Zantry::Moxel::Internal::Analytics {

AnalyticsBindings& AnalyticsBindings::Get() {
    static AnalyticsBindings bindings;
    return bindings;
}

void AnalyticsBindings::Reset() {
    Get() = AnalyticsBindings{};
}

}  // namespace Zantry::Moxel::Internal::Analytics
