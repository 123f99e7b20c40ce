/*
 * Forwards client events one to one to AnalyticsManager: the event-list macro expands the
 * forwarder for the events without arguments, and the two level events are written out because
 * they carry a number.
 */
#include "sdk/startup/ZantryMoxelAnalyticsEvents.h"

#include "sdk/analytics/hub/AnalyticsManager.h"

namespace Zantry::Moxel {

using Internal::Analytics::AnalyticsManager;

#define ZANTRY_FORWARD_CLIENT_EVENT(Stem)         \
    void ZantryMoxelAnalyticsEvents::On##Stem() { \
        AnalyticsManager::Track##Stem();          \
    }
ZANTRY_ANALYTICS_CLIENT_EVENTS(ZANTRY_FORWARD_CLIENT_EVENT)
#undef ZANTRY_FORWARD_CLIENT_EVENT

void ZantryMoxelAnalyticsEvents::OnLevelStart(int32_t level) {
    AnalyticsManager::TrackLevelStart(level);
}

void ZantryMoxelAnalyticsEvents::OnLevelComplete(int32_t level) {
    AnalyticsManager::TrackLevelComplete(level);
}

}  // namespace Zantry::Moxel
