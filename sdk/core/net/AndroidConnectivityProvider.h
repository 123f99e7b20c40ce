#pragma once

#include <memory>

#include "sdk/core/net/IConnectivityProvider.h"

namespace Zantry::Moxel::Core::Net {

// The publisher's Android network monitor plug-in, reached through the engine's bridge.
// Its listener is called on an Android thread, and the change event is raised there.
class AndroidConnectivityProvider final : public IConnectivityProvider {
public:
    static constexpr const char* kTag = "AndroidConnectivityProvider";
    static constexpr const char* kMonitorClass = "com.zantry.moxel.core.net.NetworkMonitor";
    static constexpr const char* kListenerInterface =
        "com.zantry.moxel.core.net.NetworkMonitor$NetworkListener";

    AndroidConnectivityProvider();
    ~AndroidConnectivityProvider() override;
    AndroidConnectivityProvider(const AndroidConnectivityProvider&) = delete;
    AndroidConnectivityProvider& operator=(const AndroidConnectivityProvider&) = delete;

    ChangedEvent& OnConnectivityChanged() override;
    NetworkState CurrentState() const override;
    // Restarts the monitor; a failure is one warning and no events.
    void StartMonitoring() override;
    void StopMonitoring() override;

    bool IsMonitoring() const;

    struct State;

private:
    std::shared_ptr<State> state_;
    // Main thread only: the monitor and listener objects handed to Android.
    struct Handles;
    std::unique_ptr<Handles> handles_;
};

}  // namespace Zantry::Moxel::Core::Net
