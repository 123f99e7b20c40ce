#pragma once

#include <memory>

#include "sdk/core/net/IConnectivityProvider.h"

namespace Zantry::Moxel::Core::Net {

// The iOS monitor. This platform has none: it is never chosen, starting and stopping only
// warn, and the native callback is kept for the shape of the iOS build.
class IosConnectivityProvider final : public IConnectivityProvider {
public:
    IosConnectivityProvider();
    ~IosConnectivityProvider() override;
    IosConnectivityProvider(const IosConnectivityProvider&) = delete;
    IosConnectivityProvider& operator=(const IosConnectivityProvider&) = delete;

    static bool IsAvailable() { return false; }

    ChangedEvent& OnConnectivityChanged() override;
    NetworkState CurrentState() const override;
    void StartMonitoring() override;
    void StopMonitoring() override;

    // The native monitor's callback; it reaches the instance created last.
    static void OnNativeNetworkChange(bool isConnected);

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace Zantry::Moxel::Core::Net
