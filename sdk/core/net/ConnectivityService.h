#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "sdk/core/lifecycle/IEngineLifecycleService.h"
#include "sdk/core/net/IConnectivityService.h"

namespace Zantry::Moxel::Core::Settings {
class CoreSettings;
}

namespace Zantry::Moxel::Core::Net {

// Wraps one provider and delivers its changes on the main thread: only real changes, and
// none while the application is paused (the last one seen then is delivered on resume).
class ConnectivityService final : public IConnectivityService {
public:
    // Loads the core settings asset to choose the provider (when none is given) and to
    // decide whether monitoring starts at once. Main thread only: anywhere else it throws
    // InvalidOperationException.
    ConnectivityService(std::shared_ptr<Engine::IEngineLifecycleService> lifecycleService,
                        std::shared_ptr<IConnectivityProvider> provider);
    // The same with the settings given (null: the asset is missing).
    ConnectivityService(std::shared_ptr<Engine::IEngineLifecycleService> lifecycleService,
                        std::shared_ptr<IConnectivityProvider> provider,
                        std::shared_ptr<const Settings::CoreSettings> settings);
    ~ConnectivityService() override;
    ConnectivityService(const ConnectivityService&) = delete;
    ConnectivityService& operator=(const ConnectivityService&) = delete;

    // The core package's choice: with the asset missing or the service enabled, the
    // service picks its own provider; with it disabled, a reachability poll at the
    // settings' interval that nothing starts.
    static std::shared_ptr<ConnectivityService> FromSettings(
        std::shared_ptr<Engine::IEngineLifecycleService> lifecycleService,
        std::shared_ptr<const Settings::CoreSettings> settings);

    ChangedEvent& OnConnectivityChanged() override { return changed_; }
    NetworkState CurrentState() const override;
    void StartMonitoring() override;
    void StopMonitoring() override;
    void Dispose() override { StopMonitoring(); }

    const std::shared_ptr<IConnectivityProvider>& Provider() const { return provider_; }
    bool IsStarted() const { return started_.load(std::memory_order_acquire); }

private:
    void OnProviderChanged(NetworkState state);
    void OnApplicationPause(bool paused);
    void Process(NetworkState state);
    void Fire(NetworkState state);

    std::shared_ptr<Engine::IEngineLifecycleService> lifecycle_;
    std::shared_ptr<IConnectivityProvider> provider_;
    std::thread::id mainThreadId_;
    std::atomic<bool> started_{false};
    // Main thread only from here on.
    NetworkState lastFiredState_ = NetworkState::Unknown;
    bool isBackground_ = false;
    std::optional<NetworkState> pendingState_;
    ChangedEvent changed_;
    // Steps posted from other threads check it: the service may be gone when they run.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Zantry::Moxel::Core::Net
