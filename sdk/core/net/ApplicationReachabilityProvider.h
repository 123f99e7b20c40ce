#pragma once

#include <cstdint>
#include <memory>

#include "sdk/core/lifecycle/IEngineLifecycleService.h"
#include "sdk/core/net/IConnectivityProvider.h"

namespace Zantry::Moxel::Core::Settings {
class CoreSettings;
}

namespace Zantry::Moxel::Core::Net {

// Polls the engine's internet-reachability flag: a pool timer ticks every interval and
// posts the check to the main thread, where the flag may be read. The timer stops while
// the application is paused and checks at once on resume.
class ApplicationReachabilityProvider final : public IConnectivityProvider {
public:
    static constexpr int32_t DefaultPollingIntervalMs = 5000;

    // Both throw InvalidOperationException off the main thread. Without settings the
    // interval is the default.
    ApplicationReachabilityProvider(const Settings::CoreSettings* settings,
                                    std::shared_ptr<Engine::IEngineLifecycleService> lifecycle);
    ApplicationReachabilityProvider(int32_t pollingIntervalMs,
                                    std::shared_ptr<Engine::IEngineLifecycleService> lifecycle);
    ~ApplicationReachabilityProvider() override;
    ApplicationReachabilityProvider(const ApplicationReachabilityProvider&) = delete;
    ApplicationReachabilityProvider& operator=(const ApplicationReachabilityProvider&) = delete;

    ChangedEvent& OnConnectivityChanged() override;
    NetworkState CurrentState() const override;
    void StartMonitoring() override;
    void StopMonitoring() override;

    int32_t PollingIntervalMs() const;
    bool IsMonitoring() const;

    struct State;

private:
    void OnApplicationPause(bool paused);

    std::shared_ptr<Engine::IEngineLifecycleService> lifecycle_;
    std::shared_ptr<State> state_;
};

}  // namespace Zantry::Moxel::Core::Net
