#pragma once

#include "sdk/core/net/NetworkState.h"
#include "sdk/core/threading/SynchronizedEvent.h"

namespace Zantry::Moxel::Core::Net {

// One way of learning whether the device can reach the internet. A provider may raise its
// change event on any thread; subscribers that need the main thread go through
// ConnectivityService.
class IConnectivityProvider {
public:
    using ChangedEvent = Threading::SynchronizedEvent<NetworkState>;

    virtual ~IConnectivityProvider() = default;

    virtual ChangedEvent& OnConnectivityChanged() = 0;
    virtual NetworkState CurrentState() const = 0;
    virtual void StartMonitoring() = 0;
    virtual void StopMonitoring() = 0;
};

}  // namespace Zantry::Moxel::Core::Net
