#pragma once

namespace Zantry::Moxel::Internal::Analytics {

// A QEL provider: both are built and subscribed at the hub's start, and the hub deactivates
// the one the run does not use, which then unsubscribes its handlers.
class IDeactivatableAnalyticsProvider {
public:
    virtual ~IDeactivatableAnalyticsProvider() = default;
    virtual void Deactivate() = 0;
};

}  // namespace Zantry::Moxel::Internal::Analytics
