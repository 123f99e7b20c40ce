#pragma once

#include "sdk/core/IDisposable.h"
#include "sdk/core/net/IConnectivityProvider.h"

namespace Zantry::Moxel::Core::Net {

// Whether the device can reach the internet. Unknown is answered as Connected; changes
// reach subscribers on the main thread, one event per change, never while the
// application is in the background (the last change seen there comes on resume).
class IConnectivityService : public IDisposable {
public:
    using ChangedEvent = IConnectivityProvider::ChangedEvent;

    virtual ChangedEvent& OnConnectivityChanged() = 0;
    virtual NetworkState CurrentState() const = 0;
    virtual void StartMonitoring() = 0;
    virtual void StopMonitoring() = 0;
};

}  // namespace Zantry::Moxel::Core::Net
